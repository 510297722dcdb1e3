// Maskwatch's calls on the control, in order and with their types, against the recording
// stand-in: the set-up, a first cycle that creates the curve, later cycles that update it, the
// floating mask only while it is checked, and Start/Stop.

#include "maskwatch/form1.h"

#include "user_input.h"
#include "program_test.h"

namespace maskwatch_test {
namespace {

using velograph::Variant;

class MaskwatchCalls : public testsupport::ProgramTest<Form1> {
protected:
    void SetUp() override
    {
        host.recorder.answerInTurn("CurveList.Count", {Variant(std::int32_t{0}), Variant(std::int32_t{1})});
        host.recorder.answer("CurveList.Add.WithinLimits", Variant(true));
        host.recorder.answer("CurveList.Item.WithinLimits", Variant(false));
        host.recorder.answer("LimitList.Add.Data.OffsetTo", Variant(1.25));
        open({.beforeLoad = [](Form1& f) { f.Rnd = [] { return 0.5; }; }});
    }

    std::string samples() const
    {
        return shell::describe(Variant(std::span<const Variant>(form->Samples)));
    }
};

TEST_F(MaskwatchCalls, LoadSetsUpTheMasksAndRunsTheFirstCycle)
{
    const std::string upper = "A[6]{0.02, 0.2, 0.25, 0.75, 0.8, 0.97}, A[6]{-37, -31, 49, 49, -31, -37}";
    const std::string lower = "A[6]{0.02, 0.25, 0.3, 0.7, 0.75, 0.98}, A[6]{-43, -49, 31, 31, -49, -43}";
    EXPECT_TRUE(shell::callsMatch(calls(), {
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
    tick();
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
    tick();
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
    tick();
    for (const std::string& line : callsSince(before))
        EXPECT_EQ(line.find("LimitList"), std::string::npos) << line;
}

TEST_F(MaskwatchCalls, StopIgnoresTicksUntilStartedAgain)
{
    forms::user::click(form->Command1);
    EXPECT_FALSE(form->Running);
    EXPECT_EQ(form->Command1.Caption(), "Start");

    const std::size_t before = callCount();
    tick();
    tick();
    EXPECT_EQ(callCount(), before);
    EXPECT_EQ(form->Label1.Caption(), "Pass");

    forms::user::click(form->Command1);
    EXPECT_EQ(form->Command1.Caption(), "Stop");
    EXPECT_EQ(callCount(), before) << "no cycle runs on the click itself";
    tick();
    EXPECT_GT(callCount(), before);
}

} // namespace
} // namespace maskwatch_test
