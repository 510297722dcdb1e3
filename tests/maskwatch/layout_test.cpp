// Maskwatch's layout rule: the row of widgets flush right along the top, the plot below it,
// unrounded and as a user's window rounds it to whole pixels.

#include "maskwatch/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace maskwatch_test {
namespace {

using testsupport::expectGeometry;

class MaskwatchLayout : public testsupport::ProgramTest<Form1> {
protected:
    Form1& open(forms::Rounding rounding) { return ProgramTest::open({.plot = testsupport::Plot::Real, .rounding = rounding}); }
};

TEST_F(MaskwatchLayout, TheDesignTableHoldsEachWidgetsCaptionPlaceSizeAndTabOrder)
{
    using forms::WidgetKind;
    testsupport::expectDesign(open(forms::Rounding::Exact), "Maskwatch", 8430, 4275, {
        {"Velograph1", WidgetKind::Host, "", {120, 960, 8295, 3255}, 4},
        {"Command1", WidgetKind::CommandButton, "Stop", {6480, 0, 855, 375}, 2},
        {"Check1", WidgetKind::CheckBox, "Floating mask", {3960, 120, 1335, 195}, 1},
        {"HelpButton", WidgetKind::CommandButton, "Help", {5520, 0, 855, 375}, 0},
        {"Label1", WidgetKind::Label, "Verdict=?", {7560, 0, 855, 255}, 3},
    });
}

TEST_F(MaskwatchLayout, OpeningSizeUnrounded)
{
    Form1& f = open(forms::Rounding::Exact);
    expectGeometry(f.Label1, {7575, 0, 855, 427.5f});
    expectGeometry(f.Command1, {6620, 0, 855, 427.5f});
    expectGeometry(f.HelpButton, {5665, 0, 855, 427.5f});
    expectGeometry(f.Check1, {4230, 0, 1335, 195});
    expectGeometry(f.Velograph1, {42.15f, 527.5f, 8345.7f, 3747.5f});
}

TEST_F(MaskwatchLayout, OpeningSizeRoundedToPixelsCarriesIntoLaterSteps)
{
    // 15 twips a pixel: the command button's 427.5 becomes 29 pixels, 435 twips, and the
    // label, the help button and the plot's top follow the rounded value.
    Form1& f = open(forms::Rounding::Pixels);
    expectGeometry(f.Label1, {7575, 0, 855, 435});
    expectGeometry(f.Command1, {6615, 0, 855, 435});
    expectGeometry(f.HelpButton, {5655, 0, 855, 435});
    expectGeometry(f.Check1, {4215, 0, 1335, 195});
    expectGeometry(f.Velograph1, {45, 540, 8340, 3735});
}

TEST_F(MaskwatchLayout, AWindowWithoutWidthOrHeightOrMinimisedMovesNothing)
{
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectNothingMovesWithoutSize(f, 6000, 3000, [&f] {
        expectGeometry(f.Label1, {5145, 0, 855, 300});
        expectGeometry(f.Command1, {4190, 0, 855, 300});
        expectGeometry(f.HelpButton, {3235, 0, 855, 300});
        expectGeometry(f.Check1, {1800, 0, 1335, 195});
        expectGeometry(f.Velograph1, {30, 400, 5940, 2600});
    });
}

TEST_F(MaskwatchLayout, NarrowWindowsGiveNegativeLeftsAndLowOnesAPlotOfNoHeight)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 2000, 100);
    EXPECT_FLOAT_EQ(f.Label1.Left(), 1145);
    EXPECT_FLOAT_EQ(f.Command1.Left(), 190);
    EXPECT_FLOAT_EQ(f.HelpButton.Left(), -765);
    EXPECT_FLOAT_EQ(f.Check1.Left(), -2200);
    EXPECT_FLOAT_EQ(f.Velograph1.Top(), 110);
    EXPECT_FLOAT_EQ(f.Velograph1.Height(), 0);
}

} // namespace
} // namespace maskwatch_test
