// The one decoder of colour values: plain 0x00BBGGRR, system colours 0x800000nn by all 24 low
// bits, and every other value naming no colour.

#include "desktop/system_colors.h"

#include <gtest/gtest.h>

#include <optional>

namespace desktop {
namespace {

TEST(SystemColors, DecodeColorTellsPlainSystemAndNone)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Window, QColor(40, 50, 60));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 129, 130));
    struct Case {
        std::uint32_t value;
        std::optional<QColor> named;
    };
    const Case cases[] = {
        {0x000000FF, QColor(255, 0, 0)},
        {0x00FF8000, QColor(0, 0x80, 0xFF)},
        {0x00000000, QColor(0, 0, 0)},
        {0x8000000F, QColor(10, 20, 30)},    // button face
        {0x80000011, QColor(128, 129, 130)}, // grey text
        {0x8000001E, QColor(40, 50, 60)},    // the last index, the menu bar
        {0x8000001F, std::nullopt},          // one past it
        {0x80000111, std::nullopt},          // not grey text: the index has 24 bits, not 8
        {0x80000100, std::nullopt},
        {0x01000000, std::nullopt},          // neither form
        {0xFFFFFFFF, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeColor(c.value, palette), c.named) << std::hex << c.value;
}

} // namespace
} // namespace desktop
