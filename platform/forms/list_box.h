#pragma once

#include "forms/control.h"

#include <cstdint>
#include <string>

class QListWidget;

namespace forms {

// An unsorted list of lines.
class ListBox : public Control {
public:
    ListBox(Form& form, std::string_view name);

    // Appends a line at the end.
    void AddItem(const std::string& item);
    std::int32_t ListCount() const;
    // The line at index, from 0; an index out of range raises SubscriptError.
    std::string List(std::int32_t index) const;

private:
    QListWidget* list() const;
};

}  // namespace forms
