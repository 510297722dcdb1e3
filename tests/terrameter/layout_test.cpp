// Terrameter's layout rule: the plot fills the window above a row of the Help button and the
// box, unrounded and as a user's window rounds places to whole pixels; nothing moves while the
// window has no width or no height.

#include "terrameter/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace terrameter_test {
namespace {

using testsupport::expectGeometry;

class TerrameterLayout : public testsupport::ProgramTest<Form1> {
protected:
    Form1& open(forms::Rounding rounding) { return ProgramTest::open({.plot = testsupport::Plot::Real, .rounding = rounding}); }
};

TEST_F(TerrameterLayout, TheDesignTableHoldsEachWidgetsCaptionPlaceSizeAndTabOrder)
{
    using forms::WidgetKind;
    testsupport::expectDesign(open(forms::Rounding::Exact), "Terrameter", 8895, 8670, {
        {"Velograph1", WidgetKind::Host, "", {240, 360, 7935, 6015}, 2},
        {"Check1", WidgetKind::CheckBox, "Bitmap mode", {1680, 6720, 2175, 255}, 1},
        {"HelpButton", WidgetKind::CommandButton, "Help", {120, 6600, 975, 375}, 0},
    });
}

TEST_F(TerrameterLayout, OpeningSizeUnrounded)
{
    Form1& f = open(forms::Rounding::Exact);
    expectGeometry(f.Velograph1, {0, 0, 8895, 8195});
    expectGeometry(f.HelpButton, {0, 8295, 975, 375});
    expectGeometry(f.Check1, {1075, 8295, 2175, 255});
}

TEST_F(TerrameterLayout, OpeningSizeRoundedToPixelsCarriesIntoLaterSteps)
{
    // 15 twips a pixel: the plot's 8195 becomes 546 pixels, 8190 twips, and the row below it
    // is placed from that height, 8290, which rounds to 8295.
    Form1& f = open(forms::Rounding::Pixels);
    expectGeometry(f.Velograph1, {0, 0, 8895, 8190});
    expectGeometry(f.HelpButton, {0, 8295, 975, 375});
    expectGeometry(f.Check1, {1080, 8295, 2175, 255});
}

TEST_F(TerrameterLayout, AWindowWithoutWidthOrHeightMovesNothing)
{
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectNothingMovesWithoutSize(f, 6000, 5000, [&] {
        expectGeometry(f.Velograph1, {0, 0, 6000, 4525});
        expectGeometry(f.HelpButton, {0, 4625, 975, 375});
        expectGeometry(f.Check1, {1075, 4625, 2175, 255});
    });
}

TEST_F(TerrameterLayout, AWindowLowerThanTheRowGivesThePlotNoHeight)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 3000, 300);
    expectGeometry(f.Velograph1, {0, 0, 3000, 0});
    expectGeometry(f.HelpButton, {0, 100, 975, 375});
    expectGeometry(f.Check1, {1075, 100, 2175, 255});
}

} // namespace
} // namespace terrameter_test
