// Bandfill's layout rule: the plot at the top left over the whole width, the Help button on the
// left edge 100 twips below the plot's height as read back; nothing moves while the window has no
// width or no height.

#include "bandfill/form1.h"

#include "forms/user_input.h"

#include <gtest/gtest.h>

#include <memory>

namespace bandfill_test {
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

class BandfillLayout : public ::testing::Test {
protected:
    Form1& open(forms::Rounding rounding)
    {
        session = std::make_unique<forms::Session>("Bandfill", shell::plotHosts(), forms::Options{forms::Mode::Headless, rounding});
        form = session->open<Form1>();
        EXPECT_NE(form, nullptr) << session->failure().value_or("");
        return *form;
    }

    std::unique_ptr<forms::Session> session;
    Form1* form = nullptr;
};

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
        EXPECT_EQ(geometry(f.Velograph1), c.plot);
        EXPECT_EQ(geometry(f.HelpButton), c.button);
    }
}

TEST_F(BandfillLayout, NoWidthNoHeightOrMinimisedMovesNothingAndRestoringLaysOutAgain)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 6000, 4000);
    const Geometry plot{0, 0, 6000, 3525};
    const Geometry button{0, 3625, 975, 375};
    ASSERT_EQ(geometry(f.Velograph1), plot);

    forms::user::resize(f, 0, 3000);
    EXPECT_EQ(geometry(f.Velograph1), plot) << "no width";
    EXPECT_EQ(geometry(f.HelpButton), button);
    forms::user::resize(f, 5000, 0);
    EXPECT_EQ(geometry(f.Velograph1), plot) << "no height";
    EXPECT_EQ(geometry(f.HelpButton), button);

    forms::user::resize(f, 6000, 4000);
    forms::user::minimise(f);
    EXPECT_EQ(geometry(f.Velograph1), plot) << "minimised";
    EXPECT_EQ(geometry(f.HelpButton), button);
    forms::user::restore(f);
    EXPECT_EQ(geometry(f.Velograph1), plot);
    EXPECT_EQ(geometry(f.HelpButton), button);
}

} // namespace
} // namespace bandfill_test
