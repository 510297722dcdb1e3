// Bandfill with the real control: the series where the plot holds them, exact to the last bit at
// indices where a changed constant or order of operations shows; the verdicts of the two bands;
// and the levels deciding what is drawn over what.

#include "bandfill/form1.h"

#include "program_test.h"

#include "velograph/model/plot.h"
#include "velograph/model/verdict.h"
#include "velograph/view/plot_widget.h"

#include <QImage>

#include <cmath>

namespace bandfill_test {
namespace {

using velograph::model::AxisId;
using velograph::model::CurveData;
using velograph::model::LimitKind;
using velograph::model::LimitList;

class BandfillPlot : public testsupport::ProgramTest<Form1> {
protected:
    void SetUp() override { open({.plot = testsupport::Plot::Real, .rounding = forms::Rounding::Pixels}); }

    velograph::view::PlotWidget& widget() const
    {
        return *qobject_cast<velograph::view::PlotWidget*>(form->Velograph1.widget());
    }
    const velograph::model::Plot& plot() const { return *widget().plot(); }
    const velograph::model::Curve& curve(std::size_t k) const { return *plot().curves().item(k); }
    std::vector<int> outside(const CurveData& data, std::initializer_list<const LimitList*> lists) const
    {
        std::vector<std::uint8_t> flags;
        velograph::model::markOutside(data, lists, flags);
        std::vector<int> marked;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i])
                marked.push_back(static_cast<int>(i));
        return marked;
    }
};

std::vector<int> indices(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> out;
    for (auto [from, to] : runs)
        for (int i = from; i <= to; ++i)
            out.push_back(i);
    return out;
}

TEST_F(BandfillPlot, EachSeriesLiesWhereTheWindowPutItAndIsExactToTheBit)
{
    struct Row {
        const char* name;
        const CurveData& data;
        int level;
        double at0, at50;               // to six places
        double at33, at37, at47;        // exactly
    };
    const auto& one = curve(0);
    const LimitList& own = one.limits();
    const LimitList& plotLimits = plot().limits();
    ASSERT_EQ(plot().curves().count(), 3u);
    ASSERT_EQ(own.count(), 2u);
    ASSERT_EQ(plotLimits.count(), 2u);
    const Row rows[] = {
        {"one", one.data(), -50, 0.0, 10.633189, -19.618943559666327, -18.77382781242015, 2.9874584418378647},
        {"T1lo", own.item(0)->data(), -50, -20.0, -22.457766, -35.96034454560474, -39.763309441625175, -29.461871136720323},
        {"T1hi", own.item(1)->data(), -50, 15.0, 18.674990, 11.325009643668459, 25.528643257546996, 28.473912872931276},
        {"T2lo", plotLimits.item(0)->data(), 50, -10.0, -10.151590, -42.05269272758518, -33.06783309757379, -12.379756114284376},
        {"T2hi", plotLimits.item(1)->data(), 50, 40.0, 7.947307, 1.0963234367835426, 18.891770501680366, 24.758703900852666},
        {"two", curve(1).data(), 50, 20.0, 18.117468, -13.314722454961917, -19.609310181805157, 18.835908499585127},
        {"three", curve(2).data(), 50, 0.0, 4.878274, 0.7390299877826729, 19.999620546974537, -15.658552209842275},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(r.data.pointCount(), 51u);
        EXPECT_EQ(r.data.level(), r.level);
        for (std::size_t i = 0; i <= 50; ++i)
            EXPECT_EQ(r.data.x(i), static_cast<double>(i)) << i;
        EXPECT_EQ(r.data.y(0), r.at0);
        EXPECT_NEAR(r.data.y(50), r.at50, 5e-7);
        EXPECT_EQ(r.data.y(33), r.at33);
        EXPECT_EQ(r.data.y(37), r.at37);
        EXPECT_EQ(r.data.y(47), r.at47);
    }

    EXPECT_EQ(curve(0).name(), "one");
    EXPECT_EQ(curve(1).name(), "two");
    EXPECT_EQ(curve(2).name(), "three");
    EXPECT_EQ(own.item(0)->name(), "T1lo");
    EXPECT_EQ(own.item(0)->kind(), LimitKind::Lower);
    EXPECT_EQ(own.item(1)->name(), "T1hi");
    EXPECT_EQ(own.item(1)->kind(), LimitKind::Upper);
    EXPECT_EQ(plotLimits.item(0)->name(), "T2lo");
    EXPECT_EQ(plotLimits.item(0)->kind(), LimitKind::Lower);
    EXPECT_EQ(plotLimits.item(1)->name(), "T2hi");
    EXPECT_EQ(plotLimits.item(1)->kind(), LimitKind::Upper);
    EXPECT_EQ(curve(2).data().color().value(), 0xFFFFFFu);
    EXPECT_TRUE(plot().mainSwitch().on());
    // The window sets only the X maximum; the minimum keeps its stored 0.19.
    EXPECT_EQ(plot().axis(AxisId::X).range().max, 50);
    EXPECT_EQ(plot().axis(AxisId::X).range().min, 0.19);
}

TEST_F(BandfillPlot, OwnBandJudgesCurveOneAloneAndThePlotsBandJudgesEveryCurve)
{
    const auto& one = curve(0);
    EXPECT_EQ(outside(one.data(), {&one.limits()}), indices({{18, 24}}))
        << "above T1hi at 18 to 24 and inside its own band everywhere else";

    const LimitList& plotLimits = plot().limits();
    EXPECT_EQ(outside(one.data(), {&one.limits(), &plotLimits}), indices({{7, 15}, {18, 24}, {50, 50}}));
    EXPECT_EQ(outside(curve(1).data(), {&curve(1).limits(), &plotLimits}), indices({{48, 50}}));
    EXPECT_EQ(outside(curve(2).data(), {&curve(2).limits(), &plotLimits}), indices({{34, 37}, {44, 47}}));

    // The same verdicts through the object model, as a program would ask.
    for (std::int16_t k = 0; k < 3; ++k)
        EXPECT_FALSE(form->Velograph1.CurveList().Item(shell::I2{k}).WithinLimits()) << k;
}

TEST_F(BandfillPlot, LevelsPutThePlotsBandOverCurveOneAndUnderCurvesTwoAndThree)
{
    // The band's fill is green: it adds nothing to red and blue. A curve drawn over the band keeps
    // its red (yellow "one", white "three") or blue (cyan "two") as it is without the band; a
    // curve under it loses some to the fill's cover. Each place lies inside the plot's band, away
    // from every other line, and for "one" above its own band.
    struct Place {
        std::size_t curve;
        double x;
        int channel;  // 0 red, 2 blue
        bool underBand;
    };
    const Place places[] = {
        {0, 20.5, 0, true}, {0, 21.5, 0, true}, {0, 22.5, 0, true},
        {1, 23.5, 2, false}, {1, 43.5, 2, false}, {1, 45.5, 2, false},
        {2, 20.5, 0, false}, {2, 39.5, 0, false}, {2, 40.5, 0, false},
    };
    // The channel summed over the five pixels of the column around the curve's line at x.
    auto across = [&](const QImage& image, const Place& p) {
        const CurveData& d = curve(p.curve).data();
        const auto a = static_cast<std::size_t>(p.x);
        const double y = (d.y(a) + d.y(a + 1)) / 2;
        const int px = static_cast<int>(plot().valueToPixel(AxisId::X, p.x));
        const int py = static_cast<int>(std::lround(plot().valueToPixel(AxisId::Y, y)));
        int sum = 0;
        for (int row = py - 2; row <= py + 2; ++row) {
            const QColor c = image.pixelColor(px, row);
            sum += p.channel == 0 ? c.red() : c.blue();
        }
        return sum;
    };

    const QImage withBands = widget().renderImage();
    form->Velograph1.Options().MainSwitch().On(false);
    const QImage withoutBands = widget().renderImage();
    for (const Place& p : places) {
        const int on = across(withBands, p), off = across(withoutBands, p);
        ASSERT_GT(off, 200) << "no curve " << p.curve << " at x " << p.x;
        if (p.underBand)
            EXPECT_LT(on, off * 0.85) << "curve " << p.curve << " at x " << p.x << ": " << on << " against " << off;
        else
            EXPECT_NEAR(on, off, off * 0.03) << "curve " << p.curve << " at x " << p.x;
    }
}

} // namespace
} // namespace bandfill_test
