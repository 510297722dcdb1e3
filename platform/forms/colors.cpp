#include "forms/colors.h"

#include "desktop/system_colors.h"
#include "forms/errors.h"

#include <QApplication>

#include <cstdio>

namespace forms {

QColor colorFromValue(std::uint32_t value)
{
    if ((value & 0xFF000000u) == 0)
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const std::uint32_t index = value & 0x00FFFFFFu;
    if ((value & 0xFF000000u) != 0x80000000u || index >= desktop::SystemColorCount) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(value));
        throw InvalidValueError(std::string("Invalid property value: colour ") + hex
            + " is neither 0x00BBGGRR nor a system colour 0x80000000..0x8000001E");
    }
    return desktop::systemColor(index, QApplication::palette());
}

}  // namespace forms
