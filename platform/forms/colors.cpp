#include "forms/colors.h"

#include "desktop/system_colors.h"
#include "forms/errors.h"

#include <QApplication>

#include <cstdio>

namespace forms {

QColor colorFromValue(std::uint32_t value)
{
    if (const auto color = desktop::decodeColor(value, QApplication::palette()))
        return *color;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(value));
    throw InvalidValueError(std::string("Invalid property value: colour ") + hex
        + " is neither 0x00BBGGRR nor a system colour 0x80000000..0x8000001E");
}

}  // namespace forms
