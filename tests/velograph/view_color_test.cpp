#include "velograph/view/color_resolution.h"

#include <QPalette>

#include <gtest/gtest.h>

using namespace velograph::view;

TEST(ColorResolution, PlainAndSystemColours)
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Text, QColor(200, 100, 50));
    struct Case {
        std::uint32_t stored;
        QColor want;
    };
    for (const Case& c : {Case{0x000000FF, QColor(255, 0, 0)}, Case{0x00FF0000, QColor(0, 0, 255)},
             Case{0x00C0C0C0, QColor(192, 192, 192)}, Case{0x8000000F, QColor(10, 20, 30)},
             Case{0x80000008, QColor(200, 100, 50)}}) {
        EXPECT_EQ(resolveColor(c.stored, palette), c.want) << std::hex << c.stored;
    }
    // Resolved at each call: the desktop's change shows at the next paint.
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    EXPECT_EQ(resolveColor(0x8000000F, palette), QColor(1, 2, 3));
    // A value that names no colour draws in the window text colour, never invisibly.
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));
    for (std::uint32_t none : {0x800000EEu, 0x80000111u, 0x01000000u})
        EXPECT_EQ(resolveColor(none, palette), QColor(7, 8, 9)) << std::hex << none;
    EXPECT_EQ(storedColor(QColor(1, 2, 3)), 0x00030201u);
}

TEST(ColorResolution, ContrastFlagsBlueOnBlack)
{
    EXPECT_LT(contrastRatio(QColor(0, 0, 255), Qt::black), 3.0);
    EXPECT_GT(contrastRatio(QColor(255, 255, 0), Qt::black), 10.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::white), 1.0);
}
