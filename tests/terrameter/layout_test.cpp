// Terrameter's layout rule as the window shows it: the plot fills the window above a row of the
// Help button and the box, unrounded and as a user's window rounds places to whole pixels;
// nothing moves while the window has no width or no height.

#include "terrameter/form1.h"

#include "window_layout.h"

namespace terrameter_test {
namespace {

using forms::Rounding;

class TerrameterLayout : public testsupport::LayoutTest<Form1> {};

TEST_F(TerrameterLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
{
    expectLayouts("Terrameter", {"HelpButton", "Check1", "Velograph1"},
        [](Form1& f) { return std::vector<const forms::Control*>{&f.Velograph1, &f.HelpButton, &f.Check1}; },
        {
            {"as it opens", Rounding::Exact, 0, 0, {{0, 0, 8895, 8195}, {0, 8295, 975, 375}, {1075, 8295, 2175, 255}}},
            // 15 twips a pixel: the plot's 8195 becomes 546 pixels, 8190 twips, and the row below
            // it is placed from that height, 8290, which rounds to 8295.
            {"as it opens, in pixels", Rounding::Pixels, 0, 0,
                {{0, 0, 8895, 8190}, {0, 8295, 975, 375}, {1080, 8295, 2175, 255}}},
            {"smaller", Rounding::Exact, 6000, 5000, {{0, 0, 6000, 4525}, {0, 4625, 975, 375}, {1075, 4625, 2175, 255}}, true},
            // Lower than the row: the plot's negative height is taken as none.
            {"lower than the row", Rounding::Exact, 3000, 300, {{0, 0, 3000, 0}, {0, 100, 975, 375}, {1075, 100, 2175, 255}}},
        });
}

} // namespace
} // namespace terrameter_test
