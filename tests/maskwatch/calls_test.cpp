// Maskwatch's calls on the control, in order and with their types, against the recording
// stand-in: the set-up, a first cycle that creates the curve, later cycles that update it, the
// floating mask only while it is checked, and Start/Stop.

#include "maskwatch_window.h"

#include "call_table.h"
#include "forms/user_input.h"
#include "raise_event.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace maskwatch_test {
namespace {

using velograph::Variant;

class MaskwatchCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestForm1::nextSource = constantRandom(0.5);
        host.recorder.answerInTurn("CurveList.Count", {Variant(std::int32_t{0}), Variant(std::int32_t{1})});
        host.recorder.answer("CurveList.Add.WithinLimits", Variant(true));
        host.recorder.answer("CurveList.Item.WithinLimits", Variant(false));
        host.recorder.answer("LimitList.Add.Data.OffsetTo", Variant(1.25));
        form = session.open<TestForm1>();
        ASSERT_NE(form, nullptr) << session.failure().value_or("");
    }
    void TearDown() override { TestForm1::nextSource = nullptr; }

    std::string samples() const
    {
        return shell::describe(Variant(std::span<const Variant>(form->Samples)));
    }
    std::vector<std::string> callsSince(std::size_t first) const
    {
        auto lines = host.recorder.lines(shell::Recorder::Lines::Leaves);
        return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
    }
    std::size_t callCount() const { return host.recorder.lines(shell::Recorder::Lines::Leaves).size(); }

    testsupport::RecordingHost host;
    forms::Session session{"Maskwatch", host.hosts(), {forms::Mode::Headless, forms::Rounding::Exact}};
    TestForm1* form = nullptr;
};

TEST_F(MaskwatchCalls, LoadSetsUpTheMasksAndRunsTheFirstCycle)
{
    const std::string upper = "A[6]{0.02, 0.2, 0.25, 0.75, 0.8, 0.97}, A[6]{-37, -31, 49, 49, -31, -37}";
    const std::string lower = "A[6]{0.02, 0.25, 0.3, 0.7, 0.75, 0.98}, A[6]{-43, -49, 31, 31, -49, -43}";
    EXPECT_TRUE(shell::callsMatch(host.recorder.lines(shell::Recorder::Lines::Leaves), {
        "put Velograph.Ticker.Interval = I2 500",
        "put Velograph.Ticker.Enabled = B true",
        "call Velograph.LimitList.Add(S \"upper\", " + upper + ", I4 -1, I4 1, B true, B true)",
        "put Velograph.LimitList.Add.ShowName = B false",
        "put Velograph.LimitList.Add.Data.FillOpacity = I4 130",
        "put Velograph.LimitList.Add.Data.Color.Color = I4 -2147483631",
        "put Velograph.LimitList.Add.Data.FillOutside = B true",
        "call Velograph.LimitList.Add(S \"lower\", " + lower + ", I4 -1, I4 2, B true, B true)",
        "put Velograph.LimitList.Add.ShowName = B false",
        "put Velograph.LimitList.Add.Data.Color.Color = I4 -2147483631",
        "put Velograph.LimitList.Add.Data.FillOutside = B true",
        "get Velograph.CurveList.Count",
        "call Velograph.CurveList.Add(S \"Curve1\", R8 0, R8 0.002, " + samples() + ", I4 -1)",
        "get Velograph.CurveList.Add.WithinLimits",
        "call Velograph.Axes.Rescale()",
    }));
    EXPECT_EQ(form->Label1.Caption(), "Pass");
    EXPECT_EQ(form->Label1.BackColor(), 65280u);
    EXPECT_EQ(form->Command1.Caption(), "Stop");
    EXPECT_TRUE(form->Running);
}

TEST_F(MaskwatchCalls, LaterCyclesUpdateTheCurveAndFloatTheMaskOnlyWhileChecked)
{
    std::size_t before = callCount();
    shell::raiseTick(host.sink());
    EXPECT_TRUE(shell::callsMatch(callsSince(before), {
        "get Velograph.CurveList.Count",
        "get Velograph.CurveList.Item(I2 0)",
        "call Velograph.CurveList.Item.Data.SetData(R8 0, R8 0.002, " + samples() + ", I4 -1)",
        "get Velograph.CurveList.Item.WithinLimits",
    }));
    EXPECT_EQ(form->Label1.Caption(), "FAIL");
    EXPECT_EQ(form->Label1.BackColor(), 255u);

    // Ticking the box calls nothing by itself; the next cycle reads it.
    before = callCount();
    forms::user::click(form->Check1);
    EXPECT_EQ(callCount(), before);
    shell::raiseTick(host.sink());
    EXPECT_TRUE(shell::callsMatch(callsSince(before), {
        "get Velograph.CurveList.Count",
        "get Velograph.CurveList.Item(I2 0)",
        "call Velograph.CurveList.Item.Data.SetData(R8 0, R8 0.002, " + samples() + ", I4 -1)",
        "call Velograph.LimitList.Add.Data.OffsetTo(Object Velograph.CurveList.Item.Data)",
        "call Velograph.LimitList.ApplyOffset(R8 -1.25)",
        "get Velograph.CurveList.Item.WithinLimits",
    }));

    // Clearing it makes no call on the limits: the mask stays where it was put.
    forms::user::click(form->Check1);
    before = callCount();
    shell::raiseTick(host.sink());
    for (const std::string& line : callsSince(before))
        EXPECT_EQ(line.find("LimitList"), std::string::npos) << line;
}

TEST_F(MaskwatchCalls, StopIgnoresTicksUntilStartedAgain)
{
    forms::user::click(form->Command1);
    EXPECT_FALSE(form->Running);
    EXPECT_EQ(form->Command1.Caption(), "Start");

    const std::size_t before = callCount();
    shell::raiseTick(host.sink());
    shell::raiseTick(host.sink());
    EXPECT_EQ(callCount(), before);
    EXPECT_EQ(form->Label1.Caption(), "Pass");

    forms::user::click(form->Command1);
    EXPECT_EQ(form->Command1.Caption(), "Stop");
    EXPECT_EQ(callCount(), before) << "no cycle runs on the click itself";
    shell::raiseTick(host.sink());
    EXPECT_GT(callCount(), before);
}

} // namespace
} // namespace maskwatch_test
