// Vector's layout rule: the plot fills the window above one row of widgets along the bottom,
// whose lefts follow from the widgets' own widths, never from the window's.

#include "vector/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace vector_test {
namespace {

using testsupport::expectGeometry;

class VectorLayout : public testsupport::ProgramTest<Form1> {
protected:
    Form1& open(forms::Rounding rounding) { return ProgramTest::open({.plot = testsupport::Plot::Real, .rounding = rounding}); }
};

TEST_F(VectorLayout, TheDesignTableHoldsEachWidgetsCaptionPlaceSizeAndTabOrder)
{
    using forms::WidgetKind;
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectDesign(f, "Vector", 6615, 6120, {
        {"Velograph1", WidgetKind::Host, "", {120, 240, 6375, 5175}, 0},
        {"HelpButton", WidgetKind::CommandButton, "Help", {120, 5520, 975, 375}, 1},
        {"Label1", WidgetKind::Label, "Direction", {1320, 5520, 735, 315}, 2},
        {"ComboDirection", WidgetKind::ComboBox, "Out", {2520, 5640, 1215, 315}, 3},
        {"CheckTangent", WidgetKind::CheckBox, "Tangent", {4200, 5760, 1575, 255}, 4},
    });
    // The entries in their order, unsorted, with "Out" in the edit field; the box clear.
    ASSERT_EQ(f.ComboDirection.ListCount(), 3);
    EXPECT_EQ(f.ComboDirection.List(0), "None");
    EXPECT_EQ(f.ComboDirection.List(1), "Out");
    EXPECT_EQ(f.ComboDirection.List(2), "In");
    EXPECT_EQ(f.ComboDirection.Text(), "Out");
    EXPECT_EQ(f.CheckTangent.Value(), 0);
}

TEST_F(VectorLayout, OpeningSizeUnrounded)
{
    Form1& f = open(forms::Rounding::Exact);
    expectGeometry(f.Velograph1, {0, 0, 6615, 5645});
    expectGeometry(f.HelpButton, {0, 5745, 975, 375});
    expectGeometry(f.Label1, {1075, 5745, 735, 315});
    expectGeometry(f.ComboDirection, {1820, 5745, 1215, 315});
    expectGeometry(f.CheckTangent, {3135, 5745, 1575, 255});
}

TEST_F(VectorLayout, OpeningSizeRoundedToPixelsCarriesIntoLaterSteps)
{
    // 15 twips a pixel: the plot's 5645 becomes 376 pixels, 5640 twips; the Help button's top,
    // 5740, becomes 5745, and each left to its right is rounded up from the one before.
    Form1& f = open(forms::Rounding::Pixels);
    expectGeometry(f.Velograph1, {0, 0, 6615, 5640});
    expectGeometry(f.HelpButton, {0, 5745, 975, 375});
    expectGeometry(f.Label1, {1080, 5745, 735, 315});
    expectGeometry(f.ComboDirection, {1830, 5745, 1215, 315});
    expectGeometry(f.CheckTangent, {3150, 5745, 1575, 255});
}

TEST_F(VectorLayout, WideningMovesNoLeftOfTheRow)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 9000, 7000);
    expectGeometry(f.Velograph1, {0, 0, 9000, 6525});
    expectGeometry(f.HelpButton, {0, 6625, 975, 375});
    expectGeometry(f.Label1, {1075, 6625, 735, 315});
    expectGeometry(f.ComboDirection, {1820, 6625, 1215, 315});
    expectGeometry(f.CheckTangent, {3135, 6625, 1575, 255});
}

TEST_F(VectorLayout, NoWidthNoHeightOrMinimisedMovesNothing)
{
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectNothingMovesWithoutSize(f, 8000, 6000, [&] {
        expectGeometry(f.Velograph1, {0, 0, 8000, 5525});
        expectGeometry(f.HelpButton, {0, 5625, 975, 375});
        expectGeometry(f.Label1, {1075, 5625, 735, 315});
        expectGeometry(f.ComboDirection, {1820, 5625, 1215, 315});
        expectGeometry(f.CheckTangent, {3135, 5625, 1575, 255});
    });
}

TEST_F(VectorLayout, AWindowLowerThanTheRowGivesThePlotNoHeight)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 3000, 300);
    EXPECT_FLOAT_EQ(f.Velograph1.Height(), 0);
    EXPECT_FLOAT_EQ(f.HelpButton.Top(), 100);
    EXPECT_FLOAT_EQ(f.CheckTangent.Top(), 100);
    EXPECT_FLOAT_EQ(f.CheckTangent.Left(), 3135);
}

} // namespace
} // namespace vector_test
