#include "forms/combo_box.h"

#include "forms/checked.h"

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

void ComboBox::Text(const std::string& text)
{
    const QString value = QString::fromStdString(text);
    // Keep the current entry on a matching one, so that the arrow keys step on from there.
    const int index = combo()->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo()->setCurrentIndex(index);
    combo()->setEditText(value);
}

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
