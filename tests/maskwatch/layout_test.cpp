// Maskwatch's layout rule: the row of widgets flush right along the top, the plot below it,
// unrounded and as a user's window rounds it to whole pixels.

#include "maskwatch_window.h"

#include "forms/user_input.h"

#include <gtest/gtest.h>

namespace maskwatch_test {
namespace {

struct Geometry {
    float left, top, width, height;
};

void expectGeometry(const forms::Control& widget, Geometry expected)
{
    SCOPED_TRACE(widget.name());
    EXPECT_FLOAT_EQ(widget.Left(), expected.left);
    EXPECT_FLOAT_EQ(widget.Top(), expected.top);
    EXPECT_FLOAT_EQ(widget.Width(), expected.width);
    EXPECT_FLOAT_EQ(widget.Height(), expected.height);
}

class MaskwatchLayout : public ::testing::Test {
protected:
    Form1& open(forms::Rounding rounding)
    {
        session = std::make_unique<forms::Session>("Maskwatch", shell::plotHosts(), forms::Options{forms::Mode::Headless, rounding});
        form = session->open<Form1>();
        EXPECT_NE(form, nullptr) << session->failure().value_or("");
        return *form;
    }

    std::unique_ptr<forms::Session> session;
    Form1* form = nullptr;
};

TEST_F(MaskwatchLayout, OpeningSizeUnrounded)
{
    Form1& f = open(forms::Rounding::Exact);
    expectGeometry(f.Label1, {7575, 0, 855, 427.5f});
    expectGeometry(f.Command1, {6620, 0, 855, 427.5f});
    expectGeometry(f.HelpButton, {5665, 0, 855, 427.5f});
    expectGeometry(f.Check1, {4230, 0, 1335, 195});
    expectGeometry(f.Velograph1, {42.15f, 527.5f, 8345.7f, 3747.5f});
}

TEST_F(MaskwatchLayout, OpeningSizeRoundedToPixelsCarriesIntoLaterSteps)
{
    // 15 twips a pixel: the command button's 427.5 becomes 29 pixels, 435 twips, and the
    // label, the help button and the plot's top follow the rounded value.
    Form1& f = open(forms::Rounding::Pixels);
    expectGeometry(f.Label1, {7575, 0, 855, 435});
    expectGeometry(f.Command1, {6615, 0, 855, 435});
    expectGeometry(f.HelpButton, {5655, 0, 855, 435});
    expectGeometry(f.Check1, {4215, 0, 1335, 195});
    expectGeometry(f.Velograph1, {45, 540, 8340, 3735});
}

TEST_F(MaskwatchLayout, MinimisingMovesNothingAndRestoringLaysOutAgain)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 6000, 3000);
    const float plotWidth = f.Velograph1.Width();
    forms::user::minimise(f);
    EXPECT_FLOAT_EQ(f.Velograph1.Width(), plotWidth);
    EXPECT_FLOAT_EQ(f.Label1.Left(), 6000 - 855);
    forms::user::restore(f);
    EXPECT_FLOAT_EQ(f.Label1.Left(), 6000 - 855);
    EXPECT_FLOAT_EQ(f.Velograph1.Width(), plotWidth);
}

TEST_F(MaskwatchLayout, NarrowWindowsGiveNegativeLeftsAndLowOnesAPlotOfNoHeight)
{
    Form1& f = open(forms::Rounding::Exact);
    forms::user::resize(f, 2000, 100);
    EXPECT_FLOAT_EQ(f.Label1.Left(), 1145);
    EXPECT_FLOAT_EQ(f.Command1.Left(), 190);
    EXPECT_FLOAT_EQ(f.HelpButton.Left(), -765);
    EXPECT_FLOAT_EQ(f.Check1.Left(), -2200);
    EXPECT_FLOAT_EQ(f.Velograph1.Top(), 110);
    EXPECT_FLOAT_EQ(f.Velograph1.Height(), 0);
}

} // namespace
} // namespace maskwatch_test
