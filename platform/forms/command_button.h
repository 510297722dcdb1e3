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

    std::function<void()> Click;

private:
    QPushButton* button() const;
};

}  // namespace forms
