#pragma once

#include "forms/control.h"

#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;

namespace forms {

// A check box. Its Value is 0 (clear), 1 (checked) or 2 (greyed). Click runs whenever Value
// really changes: after a user's click, and for a program's change before the setter returns,
// even inside another handler. A user's clicks go between clear and checked only.
class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string_view name);

    std::string Caption() const;
    void Caption(const std::string& caption);
    std::int16_t Value() const;
    // Any value other than 0, 1 and 2 raises InvalidValueError.
    void Value(std::int16_t value);

    std::function<void()> Click;

private:
    QCheckBox* box() const;
    void changed(EventClass cls);

    std::int16_t reported_;  // the value that Click last ran for (or the designed one)
};

}  // namespace forms
