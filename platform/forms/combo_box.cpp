#include "forms/combo_box.h"

#include "forms/checked.h"
#include "forms/widget_builder.h"

#include <QComboBox>

namespace forms {

ComboBox::ComboBox(Form& form, std::string_view name) : Control(form, name, WidgetKind::ComboBox)
{
    // activated is emitted for a pick from the list and for arrow keys, never for the program's
    // own changes of the text or the current entry.
    keep(QObject::connect(combo(), qOverload<int>(&QComboBox::activated),
        [this](int) { raise(EventClass::Droppable, Click); }));
}

std::string ComboBox::Text() const { return combo()->currentText().toStdString(); }

void ComboBox::Text(const std::string& text) { showComboText(*combo(), QString::fromStdString(text)); }

void ComboBox::AddItem(const std::string& item) { combo()->addItem(QString::fromStdString(item)); }

std::int32_t ComboBox::ListCount() const { return combo()->count(); }

std::string ComboBox::List(std::int32_t index) const
{
    if (index < 0 || index >= ListCount())
        throwSubscript(index, 0, ListCount() - 1);
    return combo()->itemText(index).toStdString();
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

}  // namespace forms
