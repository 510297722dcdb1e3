#pragma once

#include "forms/control.h"

#include <functional>
#include <string>

class QPushButton;

namespace forms {

// A push button. Click runs when the user clicks it.
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string_view name);

    std::string Caption() const;
    void Caption(const std::string& caption);
    // Makes a key, wherever the focus is in the window, click the button as the user's click
    // does (nothing while the button is disabled). `key` is a key's name, "F1".
    void ClickOnKey(const std::string& key);

    std::function<void()> Click;

private:
    QPushButton* button() const;
};

}  // namespace forms
