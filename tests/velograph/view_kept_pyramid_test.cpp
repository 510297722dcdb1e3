// The minimum and maximum pyramid a renderer keeps for a long curve between paints: new values of
// the same length must draw as a renderer that never saw the old ones draws them.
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

// Far more points than pixel columns, so that the renderer reduces them through its pyramid.
constexpr std::size_t Points = 100000;
static_assert(Points > view::PlotRenderer::PyramidThreshold);

std::vector<double> wave(double amplitude, double cycles)
{
    std::vector<double> y(Points);
    for (std::size_t i = 0; i < Points; ++i)
        y[i] = amplitude * std::sin(double(i) * cycles * 6.283 / double(Points)) + 0.3 * std::sin(double(i) * 0.7);
    return y;
}

TEST(KeptPyramid, NewValuesOfTheSameLengthDrawAsAFreshRenderer)
{
    model::Plot plot;
    plot.axis(AxisId::X).setRange({0, double(Points)});
    plot.axis(AxisId::Y).setRange({-10, 10});
    const QSize size(500, 300);
    plot.setPlotArea(view::PlotRenderer().layout(plot, QSizeF(size)));
    auto curve = plot.curves().add("c", 0, 1, model::SpanSamples(wave(8, 3)));

    view::PlotRenderer keeping;
    (void)test::paintPlot(keeping, plot, size, 1.0);
    const struct {
        const char* what;
        std::vector<double> y;
    } changes[] = {
        {"lower and slower", wave(2, 1)},
        {"higher and faster", wave(9, 7)},
    };
    for (const auto& c : changes) {
        curve->data().setData(0, 1, model::SpanSamples(c.y));
        view::PlotRenderer fresh;
        EXPECT_EQ(test::difference(test::paintPlot(keeping, plot, size, 1.0), test::paintPlot(fresh, plot, size, 1.0)), "")
            << c.what;
    }
}

} // namespace
