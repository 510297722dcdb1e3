#include "forms/list_box.h"

#include "forms/checked.h"

#include <QListWidget>

namespace forms {

ListBox::ListBox(Form& form, std::string_view name) : Control(form, name, WidgetKind::ListBox) {}

void ListBox::AddItem(const std::string& item) { list()->addItem(QString::fromStdString(item)); }

std::int32_t ListBox::ListCount() const { return list()->count(); }

std::string ListBox::List(std::int32_t index) const
{
    if (index < 0 || index >= ListCount())
        throwSubscript(index, 0, ListCount() - 1);
    return list()->item(index)->text().toStdString();
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

}  // namespace forms
