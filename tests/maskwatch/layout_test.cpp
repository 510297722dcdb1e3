// Maskwatch's layout rule as the window shows it: the row of widgets flush right along the top,
// each 100 twips left of the one to its right and a tenth of the window high, the plot below the
// row over 99% of the width; unrounded and as a user's window rounds places to whole pixels.

#include "maskwatch/form1.h"

#include "window_layout.h"

namespace maskwatch_test {
namespace {

using forms::Rounding;

class MaskwatchLayout : public testsupport::LayoutTest<Form1> {};

TEST_F(MaskwatchLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
{
    expectLayouts("Maskwatch", {"HelpButton", "Check1", "Command1", "Label1", "Velograph1"},
        [](Form1& f) {
            return std::vector<const forms::Control*>{&f.Label1, &f.Command1, &f.HelpButton, &f.Check1, &f.Velograph1};
        },
        {
            // 8430 × 4275: the row 427.5 high, the plot from 527.5 down over 8345.7 from 42.15.
            {"as it opens", Rounding::Exact, 0, 0,
                {{7575, 0, 855, 427.5f}, {6620, 0, 855, 427.5f}, {5665, 0, 855, 427.5f}, {4230, 0, 1335, 195},
                    {42.15f, 527.5f, 8345.7f, 3747.5f}}},
            // 15 twips a pixel: the button's 427.5 becomes 29 pixels, 435 twips, and the label, the
            // Help button and the plot's top follow the rounded value; each left to the left of
            // the label is rounded from the one before.
            {"as it opens, in pixels", Rounding::Pixels, 0, 0,
                {{7575, 0, 855, 435}, {6615, 0, 855, 435}, {5655, 0, 855, 435}, {4215, 0, 1335, 195},
                    {45, 540, 8340, 3735}}},
            {"smaller", Rounding::Exact, 6000, 3000,
                {{5145, 0, 855, 300}, {4190, 0, 855, 300}, {3235, 0, 855, 300}, {1800, 0, 1335, 195},
                    {30, 400, 5940, 2600}},
                true},
            // Narrower than the row: lefts below zero; lower than the row: a plot of no height.
            {"narrow and low", Rounding::Exact, 2000, 100,
                {{1145, 0, 855, 10}, {190, 0, 855, 10}, {-765, 0, 855, 10}, {-2200, 0, 1335, 195},
                    {10, 110, 1980, 0}}},
        });
}

} // namespace
} // namespace maskwatch_test
