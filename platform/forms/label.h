#pragma once

#include "forms/control.h"

#include <cstdint>
#include <string>

class QLabel;

namespace forms {

// A caption on a background colour. BackColor is 0x00BBGGRR, or 0x800000nn for the desktop's
// system colour nn; it starts as the button face (0x8000000F).
class Label : public Control {
public:
    Label(Form& form, std::string_view name);

    std::string Caption() const;
    void Caption(const std::string& caption);
    std::uint32_t BackColor() const { return backColor_; }
    // A value that names no colour raises InvalidValueError and leaves the colour as it was.
    void BackColor(std::uint32_t color);

private:
    QLabel* label() const;

    std::uint32_t backColor_;
};

}  // namespace forms
