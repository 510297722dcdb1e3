#include "forms/label.h"

#include "forms/colors.h"

#include <QLabel>

namespace forms {

Label::Label(Form& form, std::string_view name) : Control(form, name, WidgetKind::Label), backColor_(buttonFace) {}

std::string Label::Caption() const { return label()->text().toStdString(); }

void Label::Caption(const std::string& caption) { label()->setText(QString::fromStdString(caption)); }

void Label::BackColor(std::uint32_t color)
{
    const QColor resolved = colorFromValue(color);
    QPalette palette = label()->palette();
    palette.setColor(QPalette::Window, resolved);
    label()->setPalette(palette);
    backColor_ = color;
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

}  // namespace forms
