// Bandfill's layout rule as the window shows it: the plot at the top left over the whole width,
// the Help button on the left edge 100 twips below the plot's height as read back; nothing moves
// while the window has no width or no height.

#include "bandfill/form1.h"

#include "window_layout.h"

namespace bandfill_test {
namespace {

using forms::Rounding;

class BandfillLayout : public testsupport::LayoutTest<Form1> {};

TEST_F(BandfillLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
{
    expectLayouts("Bandfill", {"HelpButton", "Velograph1"},
        [](Form1& f) { return std::vector<const forms::Control*>{&f.Velograph1, &f.HelpButton}; },
        {
            {"as it opens", Rounding::Exact, 0, 0, {{0, 0, 7425, 5105}, {0, 5205, 975, 375}}},
            // 5105 twips are 340.33 pixels: the plot gets 340 (5100 twips); the button's top, 5200
            // from the height read back, is 346.67 pixels and comes to 347.
            {"as it opens, in pixels", Rounding::Pixels, 0, 0, {{0, 0, 7425, 5100}, {0, 5205, 975, 375}}},
            {"larger", Rounding::Exact, 12000, 9000, {{0, 0, 12000, 8525}, {0, 8625, 975, 375}}},
            {"smaller", Rounding::Exact, 6000, 4000, {{0, 0, 6000, 3525}, {0, 3625, 975, 375}}, true},
            // Lower than the button and the gap: the plot's negative height is taken as none.
            {"too low for the button", Rounding::Exact, 7425, 300, {{0, 0, 7425, 0}, {0, 100, 975, 375}}},
        });
}

} // namespace
} // namespace bandfill_test
