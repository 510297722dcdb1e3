#include "test_window.h"

#include "forms/twips.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace forms::test {
namespace {

TEST(Twips, SnapRoundsToWholePixelsHalvesAwayFromZero)
{
    struct Case {
        double perPixel;
        float twips;
        float pixelsMode;
        int pixels;
    };
    const Case cases[] = {
        {15, 427.5f, 435, 29},    // 28.5 px
        {15, 427.4f, 420, 28},
        {15, -7.5f, -15, -1},     // -0.5 px goes away from zero too
        {15, 7.4f, 0, 0},
        {15, 8345.7f, 8340, 556},
        {12, 8345.7f, 8340, 695}, // 120 DPI: 695.475 px
        {12, 6.0f, 12, 1},
    };
    for (const Case& c : cases) {
        const Twips rounded(c.perPixel, c.perPixel, Rounding::Pixels);
        const Twips exact(c.perPixel, c.perPixel, Rounding::Exact);
        EXPECT_EQ(rounded.snapX(c.twips), c.pixelsMode) << c.twips << " at " << c.perPixel;
        EXPECT_EQ(rounded.snapY(c.twips), c.pixelsMode) << c.twips << " at " << c.perPixel;
        EXPECT_EQ(exact.snapX(c.twips), c.twips) << c.twips;
        EXPECT_EQ(exact.pixelsX(c.twips), c.pixels) << c.twips;
    }
}

TEST(Twips, ValuesOffThePixelRangeAreRejectedInBothModes)
{
    for (Rounding mode : {Rounding::Pixels, Rounding::Exact}) {
        const Twips twips(15, 15, mode);
        EXPECT_THROW(twips.snapX(NAN), InvalidValueError);
        EXPECT_THROW(twips.snapY(INFINITY), InvalidValueError);
        EXPECT_THROW(twips.snapX(1e30f), InvalidValueError);
    }
}

TEST(Twips, ScreenAtNinetySixDpiHasFifteenTwipsPerPixel)
{
    const Twips twips = Twips::ofScreen(Rounding::Pixels);
    EXPECT_DOUBLE_EQ(twips.perPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(twips.perPixelY(), 15.0);
}

// The test window's layout rule: Command1's height H × 0.1 carries into the label and then into
// the top and height of the hosted widget.
TEST(TwipsLayout, RoundedPlaceCarriesIntoLaterSteps)
{
    auto session = headlessSession(Rounding::Pixels);
    auto* form = session->open<TestForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Width(), 8430);
    EXPECT_EQ(form->Height(), 4275);
    EXPECT_EQ(form->Command1.Height(), 435);       // 427.5 twips = 28.5 px -> 29 px
    EXPECT_EQ(form->Label1.Height(), 435);
    EXPECT_EQ(form->Velograph1.Top(), 540);        // 535 read back, 35.67 px -> 36 px
    EXPECT_EQ(form->Velograph1.Height(), 3735);    // 4275 - 540
    EXPECT_EQ(form->Velograph1.Left(), 45);        // 42.15
    EXPECT_EQ(form->Velograph1.Width(), 8340);     // 8345.7
    EXPECT_EQ(form->Velograph1.widget()->geometry(), QRect(3, 36, 556, 249));
}

TEST(TwipsLayout, ExactModeKeepsTheRulesArithmetic)
{
    auto session = headlessSession(Rounding::Exact);
    auto* form = session->open<TestForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Command1.Height(), 427.5f);
    EXPECT_EQ(form->Velograph1.Top(), 527.5f);
    EXPECT_EQ(form->Velograph1.Height(), 3747.5f);
    EXPECT_EQ(form->Velograph1.Left(), 8430 * 0.005f);
    EXPECT_EQ(form->Velograph1.Width(), 8430 * 0.99f);
    EXPECT_NEAR(form->Velograph1.Left(), 42.15, 1e-4);
    EXPECT_NEAR(form->Velograph1.Width(), 8345.7, 1e-3);
    // What is on the screen is still whole pixels, rounded the same way.
    EXPECT_EQ(form->Command1.widget()->height(), 29);
}

TEST(TwipsLayout, NegativeSizesAreTakenAsZeroAndMoveSetsAllFour)
{
    auto session = headlessSession(Rounding::Pixels);
    auto* form = session->open<TestForm>();
    ASSERT_NE(form, nullptr);
    form->Velograph1.Move(0, 0, 600, -200);
    EXPECT_EQ(form->Velograph1.Height(), 0);
    EXPECT_EQ(form->Velograph1.Width(), 600);
    form->Command1.Move(-1000, 14.9f);
    EXPECT_EQ(form->Command1.Left(), -1005);  // -66.67 px -> -67 px, no clamping
    EXPECT_EQ(form->Command1.Top(), 15);
    EXPECT_EQ(form->Command1.Width(), 855);
}

}  // namespace
}  // namespace forms::test
