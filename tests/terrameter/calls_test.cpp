// Terrameter's calls on the control, in order and with their types, against the recording
// stand-in: the set-up, the box's clicks, SettingChanged, and the distance readout it words.

#include "terrameter_test.h"

#include "user_input.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace terrameter_test {
namespace {

using shell::I4;
using velograph::Variant;

// After Load, with the calls Load made left out.
class TerrameterCalls : public TerrameterTest {
protected:
    void SetUp() override
    {
        open(testsupport::Plot::Recorded);
        host.recorder.clear();
    }
};

using TerrameterLoad = TerrameterTest;

TEST_F(TerrameterLoad, SetsTextsColourAxesTheBoxAndThePictureInThisOrder)
{
    Window& f = open(testsupport::Plot::Recorded);
    EXPECT_TRUE(shell::callsMatch(calls(), {
        "get Velograph.TextList.Item(I4 4)",
        "put Velograph.TextList.Item.Text = S \"km\"",
        "get Velograph.TextList.Item(I4 5)",
        "put Velograph.TextList.Item.Text = S \"km\"",
        "get Velograph.ColorList.Item(I4 6)",
        "put Velograph.ColorList.Item.Color = I4 65535",
        "put Velograph.Axes.XAxis.Grid = I4 0",
        "put Velograph.Axes.YAxis.Grid = I4 0",
        "put Velograph.Axes.YAxis.Minimum = I2 0",
        "put Velograph.Axes.BitmapMode.On = I2 1",
        "call Velograph.BitmapList.Add(S \"Europe\", S \"..\\..\\europe.png\", &R8 0, &R8 0, &R8 0.14333, &R8 0.14333)",
    }));
    EXPECT_EQ(designedBox, 0);
    EXPECT_EQ(f.Check1.Value(), 1);
    EXPECT_EQ(clicks, 1) << "checking the box inside Load runs its Click there";
}

TEST_F(TerrameterCalls, ClicksOfTheBoxSetTheModeAsA16BitValue)
{
    forms::user::click(form->Check1);
    forms::user::click(form->Check1);
    EXPECT_TRUE(shell::callsMatch(calls(), {
        "put Velograph.Axes.BitmapMode.On = I2 0",
        "put Velograph.Axes.BitmapMode.On = I2 1",
    }));
}

TEST_F(TerrameterCalls, SettingChangedBringsTheBoxInStepOnlyForCode10)
{
    struct Case {
        std::int32_t code;
        bool on;                          // what BitmapMode.On reads
        std::int16_t boxBefore;
        std::int16_t boxAfter;
        std::vector<std::string> calls;
    };
    const std::string readOn = "get Velograph.Axes.BitmapMode.On";
    const Case cases[] = {
        {9, false, 1, 1, {}},
        {11, true, 0, 0, {}},
        {0, false, 1, 1, {}},
        {10, false, 1, 0, {readOn, "put Velograph.Axes.BitmapMode.On = I2 0"}},
        {10, true, 0, 1, {readOn, "put Velograph.Axes.BitmapMode.On = I2 1"}},
        // In step already: the box does not change, so its Click does not run.
        {10, true, 1, 1, {readOn}},
        {10, false, 0, 0, {readOn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + ", On " + (c.on ? "true" : "false"));
        form->Check1.Value(c.boxBefore);
        host.recorder.answer("Axes.BitmapMode.On", Variant(c.on));
        host.recorder.clear();
        shell::raiseSettingChanged(plotEvents(), I4{c.code});
        EXPECT_EQ(form->Check1.Value(), c.boxAfter);
        EXPECT_TRUE(shell::callsMatch(calls(), c.calls));
    }
}

TEST_F(TerrameterCalls, DistanceTextIsTheRoundedStraightLineInKilometres)
{
    struct Case {
        double a, b, c, d;
        const char* text;
    };
    const Case cases[] = {
        {0, 300, 0, 400, "Distance =500 km"},
        {812.5, 812.5, -3, -3, "Distance =0 km"},
        {0, 1234.4, 0, 0, "Distance =1234 km"},
        {0, 0, 0, -1234.6, "Distance =1235 km"},
        {0, 123456.2, 0, 0, "Distance =123456 km"},
        // a pairs with b and c with d: (1, 2) to (4, 6).
        {1, 4, 2, 6, "Distance =5 km"},
        {4, 1, 6, 2, "Distance =5 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shell::raiseDistanceText(plotEvents(), c.a, c.b, c.c, c.d), c.text);
    }
    EXPECT_TRUE(calls().empty()) << "the readout needs nothing of the control";
}

TEST_F(TerrameterCalls, DistanceTextReplacesTheTextAndLeavesTheOtherArgumentsAlone)
{
    Variant text(std::string("12.5 data units"));
    std::array<Variant, 9> args{Variant(std::int32_t{2}), Variant(std::int32_t{1}), Variant(0.0), Variant(3.0),
        Variant(0.0), Variant(4.0), Variant(std::int32_t{317}), Variant(std::int32_t{-42}), Variant::ref(text)};
    plotEvents().raise(velograph::event::DistanceText, args);
    EXPECT_EQ(text.string(), "Distance =5 km");
    const std::array<std::int32_t, 4> unused{args[0].i4(), args[1].i4(), args[6].i4(), args[7].i4()};
    EXPECT_EQ(unused, (std::array<std::int32_t, 4>{2, 1, 317, -42}));
    EXPECT_FALSE(session->failure());
}

TEST_F(TerrameterLoad, ADistanceThatIsNotAFiniteNumberEndsTheProgram)
{
    struct Case {
        double a, b;
        const char* error;
    };
    const double max = std::numeric_limits<double>::max();
    const Case cases[] = {
        {-max, max, "Overflow"},  // b - a overflows
        {0, 1e200, "Overflow"},   // dx * dx overflows
        {0, std::numeric_limits<double>::infinity(), "Overflow"},
        {0, std::numeric_limits<double>::quiet_NaN(), "Invalid floating-point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "a " << c.a << ", b " << c.b);
        open(testsupport::Plot::Recorded);
        const std::string text = shell::raiseDistanceText(plotEvents(), c.a, c.b, 0, 0);
        EXPECT_EQ(text, "") << "no half-built text reaches the control";
        ASSERT_TRUE(session->failure());
        EXPECT_NE(session->failure()->find(c.error), std::string::npos) << *session->failure();
        EXPECT_NE(session->exitStatus().value_or(0), 0);
        ASSERT_EQ(session->messages().size(), 1u);
        EXPECT_EQ(session->messages()[0].text, "Run-time error: " + *session->failure());
        EXPECT_EQ(session->messages()[0].caption, "Terrameter");
    }
}

} // namespace
} // namespace terrameter_test
