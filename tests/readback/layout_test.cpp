// Readback's layout rule as the window shows it: the list box down the right edge at the height
// it keeps, the plot beside it at that same height, the Help button on the left edge below the
// plot; nothing moves while the window has no width or no height.

#include "readback/form1.h"

#include "window_layout.h"

namespace readback_test {
namespace {

using forms::Rounding;

class ReadbackLayout : public testsupport::LayoutTest<Form1> {};

TEST_F(ReadbackLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
{
    expectLayouts("Readback", {"HelpButton", "List1", "Velograph1"},
        [](Form1& f) { return std::vector<const forms::Control*>{&f.Velograph1, &f.List1, &f.HelpButton}; },
        {
            {"as it opens", Rounding::Exact, 0, 0, {{0, 0, 6090, 3425}, {6090, 0, 1695, 3425}, {0, 3525, 975, 375}}},
            // The list's 3425 twips are 228.33 pixels: it keeps 228 (3420 twips), which the plot
            // takes over; the button's top, 3520, comes to 234.67 pixels and rounds to 235.
            {"as it opens, in pixels", Rounding::Pixels, 0, 0,
                {{0, 0, 6090, 3420}, {6090, 0, 1695, 3420}, {0, 3525, 975, 375}}},
            {"larger", Rounding::Exact, 12000, 6000, {{0, 0, 10305, 5525}, {10305, 0, 1695, 5525}, {0, 5625, 975, 375}}},
            {"smaller", Rounding::Exact, 6000, 4000, {{0, 0, 4305, 3525}, {4305, 0, 1695, 3525}, {0, 3625, 975, 375}}, true},
            // Lower than the button and the gap: the list's negative height is taken as none, and
            // the plot follows it.
            {"too low for the button", Rounding::Exact, 7785, 300,
                {{0, 0, 6090, 0}, {6090, 0, 1695, 0}, {0, 100, 975, 375}}},
        });
}

} // namespace
} // namespace readback_test
