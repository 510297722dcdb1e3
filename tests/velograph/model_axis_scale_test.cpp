// Logarithmic axes in the model: the map both ways, values it cannot show, the ranges shown, the
// user's zoom and pan in decades, and rescale; and how finely a date-time axis shows today's
// dates.

#include "velograph/model/plot.h"
#include "velograph/model/scale_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace velograph::model {
namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

TEST(LogScaleMap, DecadesTakeEqualPixelsAndRoundTrip)
{
    const ScaleMap x = ScaleMap::logarithmic(1, 1000, 100, 400);
    EXPECT_TRUE(x.logarithmic());
    EXPECT_DOUBLE_EQ(x.toPixel(1), 100);
    EXPECT_DOUBLE_EQ(x.toPixel(10), 200);
    EXPECT_DOUBLE_EQ(x.toPixel(1000), 400);
    EXPECT_DOUBLE_EQ(x.toPixel(1e4), 500);  // outside the range it extrapolates
    const ScaleMap y = ScaleMap::logarithmic(1e-300, 1e300, 600, 0);  // a y axis, the widest view
    for (double v : {1e-300, 3.7e-120, 0.5, 1.0, 42.0, 9.99e299})
        for (const ScaleMap* m : {&x, &y})
            EXPECT_NEAR(m->toValue(m->toPixel(v)) / v, 1.0, 1e-9) << v;
    for (double p : {-3000.0, 0.0, 250.0, 3000.0})  // 30 decades either way
        EXPECT_NEAR(x.toPixel(x.toValue(p)), p, 1e-9 * std::max(1.0, std::abs(p)));
}

TEST(LogScaleMap, ValuesItCannotShowMapToFinitePixelsBeyondTheLowEnd)
{
    const ScaleMap y = ScaleMap::logarithmic(0.1, 100, 300, 0);
    for (double v : {0.0, -0.0, -5.0, -1e308}) {
        EXPECT_FALSE(y.shows(v));
        const double p = y.toPixel(v);
        EXPECT_TRUE(std::isfinite(p)) << v;
        EXPECT_GT(p, y.toPixel(std::numeric_limits<double>::denorm_min())) << v;
    }
    EXPECT_FALSE(y.shows(NaN));
    EXPECT_FALSE(y.shows(Inf));
    EXPECT_TRUE(y.shows(1e-320));
    // Far outside, toValue stays a positive finite number.
    for (double p : {-1e12, 1e12}) {
        const double v = y.toValue(p);
        EXPECT_TRUE(v > 0 && std::isfinite(v)) << p;
    }
    // Ends it cannot take fall back to 1..10; equal ends widen around their value.
    for (auto [v0, v1] : {std::pair{0.0, 10.0}, {-1.0, -2.0}, {NaN, 5.0}, {1.0, Inf}}) {
        const ScaleMap m = ScaleMap::logarithmic(v0, v1, 0, 100);
        EXPECT_DOUBLE_EQ(m.v0(), 1) << v0 << " " << v1;
        EXPECT_DOUBLE_EQ(m.v1(), 10) << v0 << " " << v1;
    }
    const ScaleMap equal = ScaleMap::logarithmic(5, 5, 0, 100);
    EXPECT_LT(equal.v0(), 5);
    EXPECT_GT(equal.v1(), 5);
}

class LogView : public ::testing::Test {
protected:
    LogView()
    {
        plot.setPlotArea({50, 20, 400, 200});
        plot.axis(AxisId::X).setRange({1, 1e4});
        plot.axis(AxisId::Y).setRange({1e-2, 1e2});
        plot.axis(AxisId::X).setScale(AxisScale::Logarithmic);
        plot.axis(AxisId::Y).setScale(AxisScale::Logarithmic);
    }
    Range x() const { return plot.viewRange(AxisId::X); }
    Range y() const { return plot.viewRange(AxisId::Y); }

    Plot plot;
};

TEST_F(LogView, RangesWithEndsAtOrBelowZeroAreShownPositiveAndKeptAsSet)
{
    struct Case {
        Range set;
        Range shown;
    };
    for (const Case& c : {Case{{0, 100}, {0.1, 100}}, Case{{-5, 2}, {0.002, 2}}, Case{{-5, -1}, {1, 10}},
             Case{{0, 0}, {1, 10}}, Case{{100, 0}, {100, 0.1}}}) {
        plot.axis(AxisId::X).setRange(c.set);
        EXPECT_NEAR(x().min, c.shown.min, 1e-12 * c.shown.min) << c.set.min << ".." << c.set.max;
        EXPECT_NEAR(x().max, c.shown.max, 1e-12 * c.shown.max) << c.set.min << ".." << c.set.max;
        EXPECT_EQ(plot.axis(AxisId::X).range(), c.set);
        EXPECT_TRUE(std::isfinite(plot.pixelToValue(AxisId::X, 0)));
    }
}

TEST_F(LogView, ZoomAndPanWorkInDecades)
{
    const double at = plot.pixelToValue(AxisId::X, 150);  // 10
    EXPECT_NEAR(at, 10, 1e-9);
    plot.zoom(2, 150, 120);
    EXPECT_NEAR(plot.pixelToValue(AxisId::X, 150), at, 1e-9);
    EXPECT_NEAR(std::log10(x().max / x().min), 2, 1e-12);  // four decades zoomed into two
    EXPECT_NEAR(std::log10(y().max / y().min), 2, 1e-12);
    EXPECT_NEAR(x().min, std::pow(10, 0.5), 1e-9);
    plot.resetView();
    plot.pan(100, 0);  // a decade is 100 pixels: content right by one decade
    EXPECT_NEAR(x().min, 0.1, 1e-12);
    EXPECT_NEAR(x().max, 1e3, 1e-9);
    // Bounded: every value handed out stays positive, finite and distinct from its neighbour's.
    for (int i = 0; i < 3000; ++i)
        plot.zoom(0.1, 123, 45);
    for (int i = 0; i < 200; ++i)
        plot.pan(1e9, -1e9);
    for (double p : {-2147483648.0, 0.0, 2147483647.0}) {
        const double v = plot.pixelToValue(AxisId::X, p);
        EXPECT_TRUE(v > 0 && std::isfinite(v)) << p;
    }
    plot.resetView();
    plot.axis(AxisId::Y1).setScale(AxisScale::Logarithmic);  // no linear axis bounds the zoom
    for (int i = 0; i < 3000; ++i)
        plot.zoom(10, 123, 45);
    EXPECT_LT(plot.pixelToValue(AxisId::X, 100), plot.pixelToValue(AxisId::X, 101));
    // Zoomed in as far as the map shows: the first zoom out shows at once.
    const auto decadesShown = [&] { return std::log10(plot.pixelToValue(AxisId::X, 450) / plot.pixelToValue(AxisId::X, 50)); };
    const double zoomedIn = decadesShown();
    plot.zoom(0.1, 123, 45);
    EXPECT_NEAR(decadesShown() / zoomedIn, 10, 0.1);
}

TEST_F(LogView, RescaleFitsThePositiveValuesAndOneToTenWithoutThem)
{
    const std::vector<double> y{-3, 0, 0.5, 50, NaN};
    plot.curves().add("c", 0, 1, SpanSamples(y));  // x 0..4: 0 is left out
    plot.rescale();
    EXPECT_DOUBLE_EQ(plot.axis(AxisId::X).range().min, 1);
    EXPECT_DOUBLE_EQ(plot.axis(AxisId::X).range().max, 4);
    // Two decades with 5% of them as room on each side.
    EXPECT_NEAR(plot.axis(AxisId::Y).range().min, 0.5 / std::pow(10, 0.1), 1e-12);
    EXPECT_NEAR(plot.axis(AxisId::Y).range().max, 50 * std::pow(10, 0.1), 1e-9);

    Plot none;
    const std::vector<double> negative{-1, -2};
    none.curves().add("c", -5, 1, SpanSamples(negative));
    none.axis(AxisId::X).setScale(AxisScale::Logarithmic);
    none.axis(AxisId::Y).setScale(AxisScale::Logarithmic);
    none.rescale();
    EXPECT_EQ(none.axis(AxisId::X).range(), (Range{1, 10}));
    EXPECT_EQ(none.axis(AxisId::Y).range(), (Range{1, 10}));
}

TEST(DateTimeView, TodaysDatesShowDownToMilliseconds)
{
    Plot plot;
    plot.setPlotArea({0, 0, 600, 300});
    const double now = 1798200000;  // 2026-12-25 03:20 UTC
    plot.axis(AxisId::X).setScale(AxisScale::DateTime);
    plot.axis(AxisId::X).setRange({now, now + 0.005});
    EXPECT_NEAR(plot.viewRange(AxisId::X).span(), 0.005, 1e-6);  // a double holds today to 0.24 µs
    EXPECT_NEAR(plot.pixelToValue(AxisId::X, 300) - now, 0.0025, 1e-6);
    // Zoomed in from a second as far as it goes: neighbouring pixels a few microseconds apart,
    // still distinct, rising times.
    plot.axis(AxisId::X).setRange({now, now + 1});
    for (int i = 0; i < 100; ++i)
        plot.zoom(10, 300, 150);
    const double a = plot.pixelToValue(AxisId::X, 300);
    const double b = plot.pixelToValue(AxisId::X, 301);
    EXPECT_GT(b, a);
    EXPECT_LT(b - a, 1e-5);
    // A linear axis keeps its coarser bound there.
    plot.axis(AxisId::X).setScale(AxisScale::Linear);
    EXPECT_GT(plot.viewRange(AxisId::X).span(), 0.1);
}

} // namespace
} // namespace velograph::model
