// Vector's layout rule as the window shows it: the plot fills the window above one row of
// widgets along the bottom, whose lefts follow from the widgets' own widths, never from the
// window's; nothing moves while the window has no width or no height.

#include "vector/form1.h"

#include "window_layout.h"

namespace vector_test {
namespace {

using forms::Rounding;

class VectorLayout : public testsupport::LayoutTest<Form1> {};

TEST_F(VectorLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
{
    expectLayouts("Vector", {"Velograph1", "HelpButton", "Label1", "ComboDirection", "CheckTangent"},
        [](Form1& f) {
            return std::vector<const forms::Control*>{&f.Velograph1, &f.HelpButton, &f.Label1, &f.ComboDirection, &f.CheckTangent};
        },
        {
            {"as it opens", Rounding::Exact, 0, 0,
                {{0, 0, 6615, 5645}, {0, 5745, 975, 375}, {1075, 5745, 735, 315}, {1820, 5745, 1215, 315},
                    {3135, 5745, 1575, 255}}},
            // 15 twips a pixel: the plot's 5645 becomes 376 pixels, 5640 twips; the Help button's
            // top, 5740, becomes 5745, and each left to its right is rounded up from the one before.
            {"as it opens, in pixels", Rounding::Pixels, 0, 0,
                {{0, 0, 6615, 5640}, {0, 5745, 975, 375}, {1080, 5745, 735, 315}, {1830, 5745, 1215, 315},
                    {3150, 5745, 1575, 255}}},
            // Widening moves no left of the row.
            {"wider", Rounding::Exact, 9000, 7000,
                {{0, 0, 9000, 6525}, {0, 6625, 975, 375}, {1075, 6625, 735, 315}, {1820, 6625, 1215, 315},
                    {3135, 6625, 1575, 255}}},
            {"smaller", Rounding::Exact, 8000, 6000,
                {{0, 0, 8000, 5525}, {0, 5625, 975, 375}, {1075, 5625, 735, 315}, {1820, 5625, 1215, 315},
                    {3135, 5625, 1575, 255}},
                true},
            // Lower than the row: the plot's negative height is taken as none.
            {"lower than the row", Rounding::Exact, 3000, 300,
                {{0, 0, 3000, 0}, {0, 100, 975, 375}, {1075, 100, 735, 315}, {1820, 100, 1215, 315},
                    {3135, 100, 1575, 255}}},
        });
}

TEST_F(VectorLayout, TheDirectionBoxOpensWithItsEntriesInTheirOrderAndTheTangentBoxClear)
{
    Form1& f = openReal(forms::Rounding::Exact);
    ASSERT_EQ(f.ComboDirection.ListCount(), 3);
    EXPECT_EQ(f.ComboDirection.List(0), "None");
    EXPECT_EQ(f.ComboDirection.List(1), "Out");
    EXPECT_EQ(f.ComboDirection.List(2), "In");
    EXPECT_EQ(f.ComboDirection.Text(), "Out");
    EXPECT_EQ(f.CheckTangent.Value(), 0);
}

} // namespace
} // namespace vector_test
