// Readback's layout rule: the list box down the right edge at the height it keeps, the plot
// beside it at that same height, the Help button on the left edge below the plot; nothing
// moves while the window has no width or no height.

#include "readback/form1.h"

#include "forms/user_input.h"

#include <gtest/gtest.h>

#include <memory>

namespace readback_test {
namespace {

struct Geometry {
    float left, top, width, height;
    bool operator==(const Geometry&) const = default;
};

Geometry geometry(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void PrintTo(const Geometry& g, std::ostream* os)
{
    *os << g.left << ", " << g.top << ", " << g.width << " x " << g.height;
}

class ReadbackLayout : public ::testing::Test {
protected:
    Form1& open(forms::Rounding rounding)
    {
        session = std::make_unique<forms::Session>("Readback", shell::plotHosts(), forms::Options{forms::Mode::Headless, rounding});
        form = session->open<Form1>();
        EXPECT_NE(form, nullptr) << session->failure().value_or("");
        return *form;
    }

    std::unique_ptr<forms::Session> session;
    Form1* form = nullptr;
};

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
        EXPECT_EQ(geometry(f.Velograph1), c.plot);
        EXPECT_EQ(geometry(f.List1), c.list);
        EXPECT_EQ(geometry(f.HelpButton), c.button);
    }
}

TEST_F(ReadbackLayout, NoWidthNoHeightOrMinimisedMovesNothingAndRestoringLaysOutAgain)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 6000, 4000);
    const Geometry plot{0, 0, 4305, 3525};
    const Geometry list{4305, 0, 1695, 3525};
    const Geometry button{0, 3625, 975, 375};
    ASSERT_EQ(geometry(f.Velograph1), plot);

    auto expectUnmoved = [&](const char* what) {
        EXPECT_EQ(geometry(f.Velograph1), plot) << what;
        EXPECT_EQ(geometry(f.List1), list) << what;
        EXPECT_EQ(geometry(f.HelpButton), button) << what;
    };
    forms::user::resize(f, 0, 3000);
    expectUnmoved("no width");
    forms::user::resize(f, 5000, 0);
    expectUnmoved("no height");
    forms::user::resize(f, 6000, 4000);
    forms::user::minimise(f);
    expectUnmoved("minimised");
    forms::user::restore(f);
    expectUnmoved("restored");
}

} // namespace
} // namespace readback_test
