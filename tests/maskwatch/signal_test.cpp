// Maskwatch with the real control: the synthesised pulse, the masks as the plot holds them, the
// verdict before the window is first shown, and what the floating mask does to the verdicts.

#include "maskwatch/form1.h"

#include "program_test.h"
#include "velograph/view/plot_widget.h"

#include <cstdio>
#include <random>
#include <set>

namespace maskwatch_test {
namespace {

using shell::I2;
using shell::I4;

class MaskwatchSignal : public testsupport::ProgramTest<Form1> {
protected:
    // The window with the real control, drawing from `source`; records the verdict Load left.
    Window& open(shell::RandomSource source)
    {
        return ProgramTest::open({.plot = testsupport::Plot::Real,
            .beforeLoad = [source](Form1& f) { f.Rnd = source; },
            .afterLoad = [this](Form1& f) { verdictAfterLoad = f.Label1.Caption(); }});
    }
    static shell::RandomSource constantRandom(double value)
    {
        return [value] { return value; };
    }

    std::string verdictAfterLoad;
};

TEST_F(MaskwatchSignal, WithoutNoiseThePulseIsTheHarmonicSum)
{
    Window& f = open(constantRandom(0.5));
    EXPECT_NEAR(f.Samples[0].r8(), -38.023, 0.0005);
    EXPECT_NEAR(f.Samples[250].r8(), 38.023, 0.0005);
    for (const velograph::Variant& sample : f.Samples) {
        EXPECT_LE(sample.r8(), 46.28);
        EXPECT_GE(sample.r8(), -46.28);
    }
    // The control holds its own copy: the curve's points are the samples as they were handed on.
    shell::CurveData data = f.Velograph1.CurveList().Item(I2{0}).Data();
    I4 n{data.PointCount()};
    std::vector<double> y(500);
    data.CopyY(I4{0}, n, y);
    ASSERT_EQ(n.value, 500);
    EXPECT_EQ(y[250], f.Samples[250].r8());
}

TEST_F(MaskwatchSignal, EachCycleStartsItsNoiseAfreshFromAScriptedSource)
{
    // Draw n gives (n mod 7) / 7, so the second cycle draws another sequence than the first. The
    // expected values were worked out apart from this program; 2π in place of 6.283 moves each
    // by 1e-6 or more, noise carried over from the cycle before by far more.
    Window& f = open([n = 0]() mutable { return (n++ % 7) / 7.0; });
    struct Expected {
        int i;
        double first, second;
    };
    const Expected expected[] = {
        {1, -39.46305917935133, -38.05829727458942},
        {100, -39.36605867928022, -38.56460523440568},
        {125, -2.5905557872161897, -4.029634730587632},
        {333, 36.69491389697436, 37.13750864775421},
        {499, -42.12661731383729, -41.372712754648056},
    };
    for (const Expected& e : expected)
        EXPECT_DOUBLE_EQ(f.Samples[e.i].r8(), e.first) << "first cycle, sample " << e.i;
    tick();
    for (const Expected& e : expected)
        EXPECT_DOUBLE_EQ(f.Samples[e.i].r8(), e.second) << "second cycle, sample " << e.i;
}

TEST_F(MaskwatchSignal, TheMasksHoldTheirSixPointsUpperBeforeLower)
{
    Window& f = open(shell::unseededRandom());
    shell::LimitList limits = f.Velograph1.LimitList();
    ASSERT_EQ(limits.Count(), 2);
    struct Expected {
        std::vector<double> x, y;
    };
    const Expected expected[] = {
        {{0.02, 0.2, 0.25, 0.75, 0.8, 0.97}, {-37, -31, 49, 49, -31, -37}},
        {{0.02, 0.25, 0.3, 0.7, 0.75, 0.98}, {-43, -49, 31, 31, -49, -43}},
    };
    for (int i = 0; i < 2; ++i) {
        shell::CurveData data = limits.Item(I4{i}).Data();
        I4 n{data.PointCount()};
        std::vector<double> x(6), y(6);
        data.CopyX(I4{0}, n, x);
        data.CopyY(I4{0}, n, y);
        EXPECT_EQ(n.value, 6);
        EXPECT_EQ(x, expected[i].x) << "limit " << i;
        EXPECT_EQ(y, expected[i].y) << "limit " << i;
    }
}

TEST_F(MaskwatchSignal, TheVerdictIsShownBeforeTheWindowIsAndChangesAcrossTicks)
{
    Window& f = open(shell::unseededRandom());
    EXPECT_FALSE(f.shownDuringLoad);
    EXPECT_FALSE(f.plotEventsDuringLoad) << "no tick may reach the window before Load has returned";
    EXPECT_TRUE(testsupport::plotEventsEnabled(f.Velograph1.widget()));
    EXPECT_TRUE(verdictAfterLoad == "Pass" || verdictAfterLoad == "FAIL") << verdictAfterLoad;
    std::set<std::string> seen{f.Label1.Caption()};
    for (int i = 0; i < 50; ++i) {
        tick();
        const std::string verdict = f.Label1.Caption();
        EXPECT_TRUE((verdict == "Pass" && f.Label1.BackColor() == 65280u) || (verdict == "FAIL" && f.Label1.BackColor() == 255u))
            << verdict << " on " << f.Label1.BackColor();
        seen.insert(verdict);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"FAIL", "Pass"}));
    EXPECT_EQ(f.Velograph1.CurveList().Count(), 1);
}

TEST_F(MaskwatchSignal, TheControlTicksAtTheIntervalLoadSet)
{
    Window& f = open(shell::unseededRandom());
    auto* plot = qobject_cast<velograph::view::PlotWidget*>(f.Velograph1.widget());
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->tickerInterval(), 500);
}

TEST_F(MaskwatchSignal, TheFloatingMaskFailsClearlyLessOften)
{
    auto seeded = [](std::uint64_t seed) {
        return [engine = std::mt19937_64{seed}]() mutable { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
    };
    Window& f = open(seeded(7));
    f.Check1.Value(0);
    int fixedFailures = 0;
    for (int i = 0; i < 500; ++i) {
        tick();
        fixedFailures += f.Label1.Caption() == "FAIL";
    }
    f.Check1.Value(1);
    int floatingFailures = 0;
    for (int i = 0; i < 500; ++i) {
        tick();
        floatingFailures += f.Label1.Caption() == "FAIL";
    }
    const double fixedShare = fixedFailures / 500.0;
    const double floatingShare = floatingFailures / 500.0;
    RecordProperty("fail_share_fixed", std::to_string(fixedShare));
    RecordProperty("fail_share_floating", std::to_string(floatingShare));
    std::printf("FAIL share over 500 cycles: fixed mask %.1f%%, floating mask %.1f%%\n", 100 * fixedShare,
        100 * floatingShare);
    EXPECT_GT(fixedShare, 0.6);
    EXPECT_LT(floatingShare, fixedShare - 0.1);
}

} // namespace
} // namespace maskwatch_test
