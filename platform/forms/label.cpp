#include "forms/label.h"

#include "forms/colors.h"

#include <QAnyStringView>
#include <QLabel>

namespace forms {

Label::Label(Form& form, std::string_view name) : Control(form, name, WidgetKind::Label), backColor_(buttonFace) {}

std::string Label::Caption() const { return label()->text().toStdString(); }

void Label::Caption(const std::string& caption)
{
    // A program may set the same verdict on every tick: an unchanged text is compared in place,
    // without making a QString of it.
    if (QAnyStringView::equal(label()->text(), QUtf8StringView(caption)))
        return;
    label()->setText(QString::fromStdString(caption));
}

void Label::BackColor(std::uint32_t color)
{
    const QColor resolved = colorFromValue(color);
    // Likewise an unchanged colour (the window builds every label with its own palette): copying
    // and setting the palette would allocate and restyle the label.
    if (label()->palette().color(QPalette::Window) != resolved) {
        QPalette palette = label()->palette();
        palette.setColor(QPalette::Window, resolved);
        label()->setPalette(palette);
    }
    backColor_ = color;
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

}  // namespace forms
