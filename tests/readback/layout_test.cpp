// Readback's design table and layout rule: the list box down the right edge at the height it
// keeps, the plot beside it at that same height, the Help button on the left edge below the
// plot; nothing moves while the window has no width or no height.

#include "readback/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace readback_test {
namespace {

using testsupport::expectGeometry;
using testsupport::Geometry;

class ReadbackLayout : public testsupport::ProgramTest<Form1> {
protected:
    Form1& open(forms::Rounding rounding) { return ProgramTest::open({.plot = testsupport::Plot::Real, .rounding = rounding}); }
};

TEST_F(ReadbackLayout, TheDesignTableHoldsEachWidgetsPlaceSizeAndTabOrder)
{
    using forms::WidgetKind;
    testsupport::expectDesign(open(forms::Rounding::Exact), "Readback", 7785, 3900, {
        {"Velograph1", WidgetKind::Host, "", {120, 240, 5655, 3015}, 2},
        {"HelpButton", WidgetKind::CommandButton, "Help", {120, 3480, 975, 375}, 0},
        {"List1", WidgetKind::ListBox, "", {6000, 120, 1695, 3180}, 1},
    });
}

TEST_F(ReadbackLayout, TheListTakesTheRightEdgeAndThePlotItsHeight)
{
    struct Case {
        const char* what;
        forms::Rounding rounding;
        float width, height;
        Geometry plot, list, button;
    };
    const Case cases[] = {
        {"designed size", forms::Rounding::Exact, 7785, 3900, {0, 0, 6090, 3425}, {6090, 0, 1695, 3425}, {0, 3525, 975, 375}},
        // The list's 3425 twips are 228.33 pixels: it keeps 228 (3420 twips), which the plot
        // takes over; the button's top, 3520, comes to 234.67 pixels and rounds to 235.
        {"designed size in pixels", forms::Rounding::Pixels, 7785, 3900, {0, 0, 6090, 3420}, {6090, 0, 1695, 3420},
            {0, 3525, 975, 375}},
        {"larger", forms::Rounding::Exact, 12000, 6000, {0, 0, 10305, 5525}, {10305, 0, 1695, 5525}, {0, 5625, 975, 375}},
        // Lower than the button and the gap: the list's negative height is taken as none, and
        // the plot follows it.
        {"too low for the button", forms::Rounding::Exact, 7785, 300, {0, 0, 6090, 0}, {6090, 0, 1695, 0}, {0, 100, 975, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = open(c.rounding);
        forms::user::resize(f, c.width, c.height);
        expectGeometry(f.Velograph1, c.plot);
        expectGeometry(f.List1, c.list);
        expectGeometry(f.HelpButton, c.button);
    }
}

TEST_F(ReadbackLayout, NoWidthNoHeightOrMinimisedMovesNothingAndRestoringLaysOutAgain)
{
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectNothingMovesWithoutSize(f, 6000, 4000, [&] {
        expectGeometry(f.Velograph1, {0, 0, 4305, 3525});
        expectGeometry(f.List1, {4305, 0, 1695, 3525});
        expectGeometry(f.HelpButton, {0, 3625, 975, 375});
    });
}

} // namespace
} // namespace readback_test
