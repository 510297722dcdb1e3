#pragma once

#include "forms/control.h"

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;

namespace forms {

// An edit field with a drop-down list of entries, kept in the order they were added. Click runs
// once when the user picks an entry from the list or steps to one with the arrow keys; typing
// into the edit field and Return run nothing, and nothing typed is added to the list.
class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string_view name);

    // The text of the edit field.
    std::string Text() const;
    void Text(const std::string& text);
    void AddItem(const std::string& item);
    std::int32_t ListCount() const;
    // The entry at index, from 0; an index out of range raises SubscriptError.
    std::string List(std::int32_t index) const;

    std::function<void()> Click;

private:
    QComboBox* combo() const;
};

}  // namespace forms
