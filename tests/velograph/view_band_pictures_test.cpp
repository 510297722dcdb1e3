// Tolerance bands kept as pictures between paints: a band copied from its picture must look as
// the band filled afresh, at the first paint, at the paints that use the picture, and after every
// change that moves or recolours it.
#include "velograph/view/plot_renderer.h"

#include "velograph/model/plot.h"

#include "paint_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {

using test::difference;

// Two overlapping bands, the plot's and a curve's own, wavy, leaving the plot area at the top,
// with the curve under both.
struct BandedPlot {
    model::Plot plot;
    std::shared_ptr<model::Curve> curve;
    std::shared_ptr<model::Limit> plotUpper;
    QSize size{420, 300};
    double ratio = 1.0;

    BandedPlot()
    {
        plot.axis(AxisId::X).setRange({0, 20});
        plot.axis(AxisId::Y).setRange({-10, 10});
        std::vector<double> x, y, up, low, ownUp, ownLow;
        for (int i = 0; i <= 20; ++i) {
            x.push_back(i);
            y.push_back(3 * std::sin(i * 0.7));
            up.push_back(6 + 5 * std::cos(i * 0.5));
            low.push_back(-6 + 2 * std::sin(i * 0.9));
            ownUp.push_back(y.back() + 2);
            ownLow.push_back(y.back() - 3);
        }
        curve = plot.curves().add("c", 0, 1, model::SpanSamples(y));
        curve->data().setLevel(-5);
        plotUpper = plot.limits().add("up", model::SpanSamples(x), model::SpanSamples(up), 1, true, true);
        plot.limits().add("low", model::SpanSamples(x), model::SpanSamples(low), 2, true, true);
        curve->limits().add("ownUp", model::SpanSamples(x), model::SpanSamples(ownUp), 1, true, true);
        curve->limits().add("ownLow", model::SpanSamples(x), model::SpanSamples(ownLow), 2, true, true);
        plot.mainSwitch().setOn(true);
        relayout();
    }
    void relayout() { plot.setPlotArea(view::PlotRenderer().layout(plot, QSizeF(size))); }
    QImage paint(view::PlotRenderer& renderer) const { return test::paintPlot(renderer, plot, size, ratio); }
    // Three paints in a row by the renderer that keeps the bands (the first two fill them, the
    // third copies them), each against one that fills them every time.
    void expectSameAsFresh(view::PlotRenderer& keeping, const std::string& what) const
    {
        view::PlotRenderer fresh;
        fresh.setBandCaching(false);
        const QImage expected = paint(fresh);
        for (const char* paintNo : {"first paint", "second paint", "from the kept pictures"})
            EXPECT_EQ(difference(paint(keeping), expected), "") << what << ", " << paintNo;
    }
};

TEST(BandPictures, KeptBandsLookAsFreshOnesAfterEveryChangeThatMovesOrRecoloursThem)
{
    const std::vector<test::Change<BandedPlot>> changes{
        {"new limit points", [](BandedPlot& b) {
             std::vector<double> x{0, 5, 20}, y{8, 2, 9};
             b.plotUpper->data().setPoints(model::SpanSamples(x), model::SpanSamples(y));
         }},
        {"offset", [](BandedPlot& b) { b.plot.limits().applyOffset(1.5); }},
        {"band colour", [](BandedPlot& b) { b.plot.colors().item(5).set(0x000000FF); }},
        {"zoom", [](BandedPlot& b) { b.plot.zoom(1.5, 200, 150); }},
        {"size", [](BandedPlot& b) { b.size = QSize(500, 260); b.relayout(); }},
        {"device pixel ratio", [](BandedPlot& b) { b.ratio = 2.0; }},
        {"main switch off", [](BandedPlot& b) { b.plot.mainSwitch().setOn(false); }},
        {"main switch on again", [](BandedPlot& b) { b.plot.mainSwitch().setOn(true); }},
    };
    BandedPlot b;
    test::expectEachChangeShowsAsFresh(b, changes);
}

} // namespace
