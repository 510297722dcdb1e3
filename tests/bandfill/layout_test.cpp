// Bandfill's design table and layout rule: the plot at the top left over the whole width, the
// Help button on the left edge 100 twips below the plot's height as read back; nothing moves
// while the window has no width or no height.

#include "bandfill/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace bandfill_test {
namespace {

using testsupport::expectGeometry;
using testsupport::Geometry;

class BandfillLayout : public testsupport::ProgramTest<Form1> {
protected:
    Form1& open(forms::Rounding rounding) { return ProgramTest::open({.plot = testsupport::Plot::Real, .rounding = rounding}); }
};

TEST_F(BandfillLayout, TheDesignTableHoldsEachWidgetsPlaceSizeAndTabOrder)
{
    using forms::WidgetKind;
    testsupport::expectDesign(open(forms::Rounding::Exact), "Bandfill", 7425, 5580, {
        {"Velograph1", WidgetKind::Host, "", {120, 600, 7215, 3975}, 1},
        {"HelpButton", WidgetKind::CommandButton, "Help", {120, 4920, 975, 375}, 0},
    });
}

TEST_F(BandfillLayout, SizesGiveThePlotTheTopAndTheButtonTheRowBelow)
{
    struct Case {
        const char* what;
        forms::Rounding rounding;
        float width, height;
        Geometry plot, button;
    };
    const Case cases[] = {
        {"designed size", forms::Rounding::Exact, 7425, 5580, {0, 0, 7425, 5105}, {0, 5205, 975, 375}},
        // 5105 twips are 340.33 pixels: the plot gets 340 (5100 twips); the button's top, 5200
        // from the height read back, is 346.67 pixels and comes to 347.
        {"designed size in pixels", forms::Rounding::Pixels, 7425, 5580, {0, 0, 7425, 5100}, {0, 5205, 975, 375}},
        {"larger", forms::Rounding::Exact, 12000, 9000, {0, 0, 12000, 8525}, {0, 8625, 975, 375}},
        // Lower than the button and the gap: the plot's negative height is taken as none.
        {"too low for the button", forms::Rounding::Exact, 7425, 300, {0, 0, 7425, 0}, {0, 100, 975, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = open(c.rounding);
        forms::user::resize(f, c.width, c.height);
        expectGeometry(f.Velograph1, c.plot);
        expectGeometry(f.HelpButton, c.button);
    }
}

TEST_F(BandfillLayout, NoWidthNoHeightOrMinimisedMovesNothingAndRestoringLaysOutAgain)
{
    Form1& f = open(forms::Rounding::Exact);
    testsupport::expectNothingMovesWithoutSize(f, 6000, 4000, [&] {
        expectGeometry(f.Velograph1, {0, 0, 6000, 3525});
        expectGeometry(f.HelpButton, {0, 3625, 975, 375});
    });
}

} // namespace
} // namespace bandfill_test
