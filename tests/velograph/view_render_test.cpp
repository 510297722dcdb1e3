// What a person would see: small plots rendered offscreen, checked pixel by pixel where it matters.
#include "velograph/view/curve_item.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/plot_renderer.h"
#include "velograph/view/shown_text.h"

#include "velograph/model/plot.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t Blue = 0x00FF0000;
constexpr std::uint32_t White = 0x00FFFFFF;

// A plot of 0..10 on both axes over a 400 × 300 control.
struct Fixture {
    model::Plot plot;
    view::PlotRenderer renderer;
    QImage image;
    int renders = 0;

    Fixture()
    {
        plot.axis(AxisId::X).setRange({0, 10});
        plot.axis(AxisId::Y).setRange({0, 10});
        plot.setPlotArea(renderer.layout(plot, QSizeF(400, 300)));
    }
    QImage& render(const view::Measurement& m = {})
    {
        image = QImage(400, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(400, 300), QPalette(), m);
        p.end();
        if (const char* dir = std::getenv("VELO_DUMP"))
            image.save(QString("%1/%2_%3.png").arg(dir, testing::UnitTest::GetInstance()->current_test_info()->name()).arg(++renders));
        return image;
    }
    QPointF at(double x, double y) const
    {
        return {plot.valueToPixel(AxisId::X, x), plot.valueToPixel(AxisId::Y, y)};
    }
    QColor pixel(double x, double y) const
    {
        const QPointF p = at(x, y);
        return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
    }
    // Whether any pixel within `r` pixels of the data point has the colour's hue.
    bool near(double x, double y, const QColor& want, int r = 1) const
    {
        const QPointF p = at(x, y);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (close(image.pixelColor(int(p.x()) + dx, int(p.y()) + dy), want))
                    return true;
        return false;
    }
    static bool close(const QColor& a, const QColor& b, int tolerance = 60)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
            && std::abs(a.blue() - b.blue()) <= tolerance;
    }
    std::shared_ptr<model::Curve> curve(std::vector<double> y, double x0 = 0, double dx = 1)
    {
        return plot.curves().add("c", x0, dx, model::SpanSamples(y));
    }
    std::shared_ptr<model::Limit> limit(model::LimitList& list, std::vector<double> x, std::vector<double> y, int kind)
    {
        return list.add("L", model::SpanSamples(x), model::SpanSamples(y), kind, true, true);
    }
};

const QColor black(0, 0, 0);
} // namespace

TEST(Render, CurvePixelsLieAlongItsPathInItsColour)
{
    Fixture f;
    auto c = f.curve({1, 2, 3, 4, 5, 6, 7, 8, 9});
    c->data().color().set(Green);
    f.render();
    for (double x : {0.5, 2.5, 4.2, 6.0, 7.7})
        EXPECT_TRUE(f.near(x, x + 1, QColor(0, 255, 0))) << x;
    // Well below and well above the line, off the grid lines.
    for (double x : {2.3, 5.3, 7.3})
        EXPECT_TRUE(Fixture::close(f.pixel(x, x - 1.5), black, 5)) << x;
    for (double x : {1.3, 3.3, 5.3})
        EXPECT_TRUE(Fixture::close(f.pixel(x, x + 3.3), black, 5)) << x;
}

TEST(Render, CurveModesDrawTheirShapes)
{
    // Steps hold the value until the next point; sticks rise from zero.
    Fixture steps;
    auto s = steps.curve({2, 8}, 2, 6);
    s->data().color().set(Green);
    s->data().setMode(3);
    steps.render();
    EXPECT_TRUE(steps.near(5, 2, QColor(0, 255, 0)));    // flat at the first value
    EXPECT_TRUE(steps.near(8, 5, QColor(0, 255, 0)));    // the rise at the second point's x
    EXPECT_FALSE(steps.near(5, 5, QColor(0, 255, 0)));   // no diagonal

    // A curve's FillOutside fills down to zero, in its colour at its opacity.
    Fixture fill;
    auto u = fill.curve({6, 6}, 1, 8);
    u->data().color().set(Green);
    u->data().setFillOutside(true);
    u->data().setFillOpacity(128);
    fill.render();
    EXPECT_GT(fill.pixel(4.5, 3.5).green(), 80);
    EXPECT_TRUE(Fixture::close(fill.pixel(4.5, 7.5), black, 5));

    Fixture sticks;
    auto k = sticks.curve({6}, 5, 1);
    k->data().color().set(Green);
    k->data().setMode(4);
    sticks.render();
    EXPECT_TRUE(sticks.near(5, 1, QColor(0, 255, 0)));
    EXPECT_TRUE(sticks.near(5, 5.5, QColor(0, 255, 0)));
    EXPECT_FALSE(sticks.near(5, 8, QColor(0, 255, 0)));
}

TEST(Render, FilledUpperLimitShadesAboveNotBelow)
{
    Fixture f;
    auto l = f.limit(f.plot.limits(), {0, 10}, {5, 5}, 1);
    l->data().color().set(Red);
    l->data().setFillOutside(true);
    l->data().setFillOpacity(160);
    f.render();
    // Points off the grid lines.
    const QColor above = f.pixel(5.5, 8.5);
    EXPECT_GT(above.red(), 100);
    EXPECT_LT(above.green(), 30);
    EXPECT_TRUE(Fixture::close(f.pixel(5.5, 3.5), black, 5));
    EXPECT_TRUE(Fixture::close(f.pixel(5.5, 0.5), black, 5));
}

TEST(Render, MainSwitchFillsTheBandBetweenLimits)
{
    Fixture off;
    off.limit(off.plot.limits(), {0, 10}, {8, 8}, 1);
    off.limit(off.plot.limits(), {0, 10}, {2, 2}, 2);
    off.render();
    EXPECT_TRUE(Fixture::close(off.pixel(5.5, 5.5), black, 5));

    Fixture on;
    on.limit(on.plot.limits(), {0, 10}, {8, 8}, 1);
    on.limit(on.plot.limits(), {0, 10}, {2, 2}, 2);
    on.plot.mainSwitch().setOn(true);
    on.render();
    const QColor inside = on.pixel(5.5, 5.5);
    EXPECT_GT(inside.green(), 40);
    EXPECT_LT(inside.red(), 10);
    EXPECT_TRUE(Fixture::close(on.pixel(5.5, 9.5), black, 5));
    EXPECT_TRUE(Fixture::close(on.pixel(5.5, 1.5), black, 5));
}

TEST(Render, ShapesThatLeaveTheBoxKeepTheirSlope)
{
    // y = x/2 from x = -1000 to 1000: a hundred plot widths beyond both sides of the 0..10 view.
    // Each case colours the shape red and names points that must and must not be red.
    struct Point {
        double x, y;
    };
    struct Case {
        const char* what;
        std::function<void(Fixture&)> build;
        std::vector<Point> red, dark;
    };
    const std::vector<double> far{-1000, 1000};
    auto half = [&](double dy) { return std::vector<double>{-500 + dy, 500 + dy}; };
    const Case cases[] = {
        {"limit line",
            [&](Fixture& f) { f.limit(f.plot.limits(), far, half(0), 1)->data().color().set(Red); },
            {{1, 0.5}, {4, 2}, {7, 3.5}}, {{5.3, 5.3}, {2.3, 4.3}}},
        {"upper limit's shading",
            [&](Fixture& f) {
                auto l = f.limit(f.plot.limits(), far, half(0), 1);
                l->data().color().set(Red);
                l->data().setFillOutside(true);
                l->data().setFillOpacity(255);
            },
            {{5.3, 3.3}, {1.3, 9.3}, {8.7, 4.7}}, {{5.3, 1.7}, {8.7, 3.7}}},
        {"lower limit's shading",
            [&](Fixture& f) {
                auto l = f.limit(f.plot.limits(), far, half(0), 2);
                l->data().color().set(Red);
                l->data().setFillOutside(true);
                l->data().setFillOpacity(255);
            },
            {{5.3, 1.7}, {8.7, 3.7}}, {{5.3, 3.3}, {1.3, 9.3}}},
        {"band",
            [&](Fixture& f) {
                f.plot.colors().item(5).set(Red);
                f.plot.mainSwitch().setOn(true);
                f.limit(f.plot.limits(), far, half(2), 1)->setShowName(false);
                f.limit(f.plot.limits(), far, half(-2), 2)->setShowName(false);
            },
            {{5.3, 2.7}, {1.3, 1.3}, {8.7, 5.3}}, {{5.3, 5.3}, {5.3, 0.3}, {1.3, 3.3}}},
        {"curve's fill above the box",
            [&](Fixture& f) {
                auto c = f.curve({5, 5, 1e6, 5}, 0, 4);
                c->data().color().set(Red);
                c->data().setFillOutside(true);
                c->data().setFillOpacity(255);
            },
            {{6.3, 9.7}, {9.7, 0.3}, {2.3, 3.3}}, {{2.3, 7.3}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.build(f);
        f.render();
        for (const Point& p : c.red)
            EXPECT_GT(f.pixel(p.x, p.y).red(), 80) << c.what << " at " << p.x << ", " << p.y;
        for (const Point& p : c.dark)
            EXPECT_LT(f.pixel(p.x, p.y).red(), 30) << c.what << " at " << p.x << ", " << p.y;
    }
}

TEST(Render, ArrowsPointWhereTheirAngleSays)
{
    struct Case {
        double angle;
        bool tangent;
        double dx, dy;  // data direction the arrow must go
    };
    for (const Case& c : {Case{0, false, 1, 0}, Case{0, true, 0, 1}, Case{M_PI / 2, false, 0, 1}, Case{M_PI, false, -1, 0}}) {
        Fixture f;
        auto m = f.plot.markers().add(5, 5, White, 0);
        m->arrow().setLength(3);
        m->arrow().setAngle(c.angle);
        m->arrow().setTangent(c.tangent);
        f.render();
        const QColor white(255, 255, 255);
        EXPECT_TRUE(f.near(5 + c.dx * 1.5, 5 + c.dy * 1.5, white)) << c.angle << c.tangent;
        EXPECT_FALSE(f.near(5 - c.dx * 1.5, 5 - c.dy * 1.5, white)) << c.angle << c.tangent;
        EXPECT_FALSE(f.near(5 + c.dy * 1.5, 5 + c.dx * 1.5, white, 2)) << c.angle << c.tangent;
    }
}

TEST(Render, ArrowHeadSitsAtTheFarEndOrAtTheMarker)
{
    // The head is wider than the shaft: count lit pixels across the arrow near each end.
    auto widthAcross = [](Fixture& f, double x) {
        const QPointF p = f.at(x, 5);
        int lit = 0;
        for (int dy = -6; dy <= 6; ++dy)
            lit += f.image.pixelColor(int(p.x()), int(p.y()) + dy).lightness() > 100;
        return lit;
    };
    for (int direction : {1, 2, 0}) {
        Fixture f;
        auto m = f.plot.markers().add(2, 5, White, 0);
        m->arrow().setLength(6);
        m->arrow().setDirection(direction);
        f.render();
        const int nearMarker = widthAcross(f, 2.15);
        const int nearEnd = widthAcross(f, 7.85);
        if (direction == 1)
            EXPECT_GT(nearEnd, nearMarker + 1);
        else if (direction == 2)
            EXPECT_GT(nearMarker, nearEnd + 1);
        else
            EXPECT_EQ(nearMarker, nearEnd);
    }
}

TEST(Render, LowContrastMarkerGetsAnOutline)
{
    Fixture f;
    f.plot.markers().add(5, 5, Blue, 12);
    f.render();
    // Around the blue disc there is a light ring; a white marker gets none.
    bool ring = false;
    const QPointF p = f.at(5, 5);
    for (int dx = 3; dx <= 6; ++dx)
        ring = ring || f.image.pixelColor(int(p.x()) + dx, int(p.y())).lightness() > 120;
    EXPECT_TRUE(ring);
    EXPECT_TRUE(f.near(5, 5, QColor(0, 0, 255), 0));
}

TEST(Render, PointsOutsideTheirLimitsAreMarked)
{
    Fixture f;
    auto c = f.curve({3, 3, 3, 9, 3, 3, 3}, 2, 1);
    c->data().color().set(White);
    f.limit(f.plot.limits(), {0, 10}, {7, 7}, 1);
    f.render();
    EXPECT_TRUE(f.near(5, 9, QColor(255, 0, 0)));
    EXPECT_FALSE(f.near(3, 3, QColor(255, 0, 0), 2));
    EXPECT_FALSE(f.near(7, 3, QColor(255, 0, 0), 2));
}

TEST(Render, NonFiniteAndEnormousValuesNeitherCrashNorSmear)
{
    Fixture f;
    const double inf = INFINITY;
    auto c = f.curve({1, NAN, 5, inf, -inf, 1e300, -1e300, 5, 5, 1e-300});
    c->data().color().set(Green);
    f.plot.markers().add(1e300, 5, White, 5);
    f.render();
    // From 1e300 to -1e300 is a vertical line half way; from -1e300 up to the next point ends there.
    EXPECT_TRUE(f.near(7.5, 5, QColor(0, 255, 0)));
    EXPECT_TRUE(f.near(5.5, 8, QColor(0, 255, 0)));
    EXPECT_TRUE(f.near(7, 2, QColor(0, 255, 0)));
    EXPECT_FALSE(f.near(6.3, 5, QColor(0, 255, 0), 3));
    // Equal minimum and maximum still map.
    f.plot.axis(AxisId::Y).setRange({3, 3});
    f.plot.axis(AxisId::X).setRange({0, 0});
    f.render();
    EXPECT_TRUE(std::isfinite(f.plot.valueToPixel(AxisId::Y, 3)));
}

TEST(Render, HigherLevelsDrawOverLowerAndEqualLevelsInCreationOrder)
{
    struct Case {
        int firstLevel, secondLevel;
        bool redOnTop;  // the second curve is red, the first green
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{-1, 3, true}}) {
        Fixture f;
        auto first = f.curve({5.5, 5.5}, 0, 10);
        first->data().color().set(Green);
        first->data().setLevel(c.firstLevel);
        auto second = f.curve({5.5, 5.5}, 0, 10);
        second->data().color().set(Red);
        second->data().setLevel(c.secondLevel);
        f.render();
        // Where both cover the same pixels, the one on top dominates the blend.
        const QPointF p = f.at(3.3, 5.5);
        int red = 0, green = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor q = f.image.pixelColor(int(p.x()), int(p.y()) + dy);
            red += q.red();
            green += q.green();
        }
        EXPECT_EQ(red > green, c.redOnTop) << c.firstLevel << " " << c.secondLevel << ": " << red << " " << green;
    }
}

TEST(Render, BandsTakeTheirUpperLimitsLevelAmongCurvesAndLimits)
{
    struct Case {
        const char* what;
        int curveLevel, upperLevel, lowerLevel;
        bool curveFirst;  // the curve created before the band's limits
        bool ownBand;     // the limits in the curve's own list, not the plot's
        bool bandOnTop;
    };
    for (const Case& c : {
             Case{"lower level under a higher band", -50, 50, 50, true, false, true},
             Case{"equal levels, band created later", -50, -50, -50, true, true, true},
             Case{"equal levels, the plot's band created later", 50, 50, 50, true, false, true},
             Case{"equal levels, curve created later", 50, 50, 50, false, false, false},
             Case{"the upper limit's level counts", 0, 10, -10, false, false, true},
             Case{"the upper limit's level counts, lower", 0, -10, 10, true, true, false},
         }) {
        Fixture f;
        f.plot.mainSwitch().setOn(true);
        f.plot.colors().item(5).set(Green);
        std::shared_ptr<model::Curve> curve;
        auto addCurve = [&] {
            curve = f.curve({5.5, 5.5}, 0, 10);
            curve->data().color().set(Red);
            curve->data().setLevel(c.curveLevel);
            curve->data().setFillOutside(true);
            curve->data().setFillOpacity(255);
        };
        if (c.curveFirst)
            addCurve();
        model::LimitList& list = c.ownBand && curve ? curve->limits() : f.plot.limits();
        f.limit(list, {0, 10}, {8, 8}, 1)->data().setLevel(c.upperLevel);
        f.limit(list, {0, 10}, {2, 2}, 2)->data().setLevel(c.lowerLevel);
        if (!c.curveFirst)
            addCurve();
        f.render();
        // Inside the curve's opaque fill and the band, off the grid: pure red when the curve is on top.
        const QColor both = f.pixel(3.3, 4.3);
        EXPECT_GT(both.red(), 120) << c.what;
        EXPECT_EQ(both.green() > 30, c.bandOnTop) << c.what << ": green " << both.green();
    }
}

TEST(Render, TheBandLiesUnderBothLimitLinesWhicheverWasCreatedFirst)
{
    struct Line {
        const char* what;
        double y;
        int kind;
        std::uint32_t colour;
        // The channel the line's own colour lights.
        int own(const QColor& c) const { return colour == Red ? c.red() : c.blue(); }
    };
    const Line upper{"upper", 8, 1, Red};
    const Line lower{"lower", 2, 2, Blue};
    for (bool upperFirst : {true, false}) {
        SCOPED_TRACE(upperFirst ? "upper limit created first" : "lower limit created first");
        Fixture f;
        f.plot.mainSwitch().setOn(true);
        f.plot.colors().item(5).set(Green);
        for (const Line* l : upperFirst ? std::vector{&upper, &lower} : std::vector{&lower, &upper})
            f.limit(f.plot.limits(), {0, 10}, {l->y, l->y}, l->kind)->data().color().set(l->colour);
        f.render();
        for (const Line* l : {&upper, &lower}) {
            SCOPED_TRACE(l->what);
            // Across the plot area, the line's lit pixels near its row: none takes the band's green.
            const int row = int(std::floor(f.at(0, l->y).y()));
            int lit = 0, tinted = 0;
            for (int column = int(std::ceil(f.at(0.2, 0).x())); column <= int(std::floor(f.at(9.8, 0).x())); ++column) {
                for (int r = row - 1; r <= row + 1; ++r) {
                    const QColor c = f.image.pixelColor(column, r);
                    if (l->own(c) < 120)
                        continue;
                    ++lit;
                    tinted += c.green() > 10;
                }
            }
            EXPECT_GT(lit, 100) << "the line was not found";
            EXPECT_EQ(tinted, 0) << "of " << lit << " lit pixels";
        }
    }
}

TEST(Render, LimitNameShowsAtItsRightEndUnlessSwitchedOff)
{
    auto lit = [](Fixture& f) {
        // Light pixels just below the limit's right end, where an upper limit's name goes.
        int n = 0;
        const QPointF end = f.at(8, 6);
        for (int y = int(end.y()) + 2; y < int(end.y()) + 14; ++y)
            for (int x = int(end.x()) - 40; x < int(end.x()); ++x)
                n += f.image.pixelColor(x, y).lightness() > 120;
        return n;
    };
    Fixture shown;
    shown.limit(shown.plot.limits(), {1, 8}, {6, 6}, 1);
    shown.render();
    Fixture hidden;
    hidden.limit(hidden.plot.limits(), {1, 8}, {6, 6}, 1)->setShowName(false);
    hidden.render();
    EXPECT_GT(lit(shown), 10);
    EXPECT_EQ(lit(hidden), 0);
}

TEST(Render, MeasuringLineAndItsReadoutInColourSix)
{
    Fixture f;
    f.plot.colors().item(6).set(0x0000FFFF);  // yellow
    view::Measurement m{{2.5, 2.5}, {6.5, 6.5}, QStringLiteral("Distance = 5.66"), true};
    f.render(m);
    EXPECT_TRUE(f.near(4.5, 4.5, QColor(255, 255, 0)));
    // The readout's box lies beside the pointer's end, away from the start.
    const QPointF end = f.at(6.5, 6.5);
    int yellow = 0;
    for (int y = int(end.y()) - 40; y < int(end.y()); ++y)
        for (int x = int(end.x()) + 8; x < int(end.x()) + 120; ++x)
            yellow += Fixture::close(f.image.pixelColor(x, y), QColor(255, 255, 0), 40);
    EXPECT_GT(yellow, 40);
}

TEST(Render, TextsTooLongToShowAreCutBeforeLayout)
{
    EXPECT_EQ(view::shownText("Pass"), QStringLiteral("Pass"));
    EXPECT_EQ(view::shownText(std::string(view::MaxShownLength, 'a')).size(), view::MaxShownLength);
    const std::string euro = "\u20ac";  // three bytes in UTF-8
    std::string long3;
    for (qsizetype i = 0; i < view::MaxShownLength * 5; ++i)
        long3 += euro;
    const QString cut = view::shownText(long3);
    EXPECT_EQ(cut.size(), view::MaxShownLength);
    EXPECT_EQ(cut.back(), QChar(0x2026));
    EXPECT_EQ(cut.front(), QChar(0x20ac));

    // Drawn, ten megabytes of a text look exactly as its cut does (and take no seconds).
    const std::string huge(10'000'000, 'W');
    const std::string shown = view::shownText(huge).toStdString();
    const std::pair<const char*, std::function<void(model::Plot&, const std::string&)>> texts[] = {
        {"title", [](model::Plot& p, const std::string& t) { p.texts().item(0).setText(t); }},
        {"x axis title", [](model::Plot& p, const std::string& t) { p.texts().item(1).setText(t); }},
        {"y unit", [](model::Plot& p, const std::string& t) { p.texts().item(8).setText(t); }},
        {"x tick format", [](model::Plot& p, const std::string& t) { p.axis(AxisId::X).setFormat("%x" + t); }},
        {"limit name", [](model::Plot& p, const std::string& t) {
             const std::vector<double> x{1, 8}, y{6, 6};
             p.limits().add(t, model::SpanSamples(x), model::SpanSamples(y), 1, true, true);
         }},
    };
    for (const auto& [what, set] : texts) {
        Fixture full;
        set(full.plot, huge);
        full.plot.setPlotArea(full.renderer.layout(full.plot, QSizeF(400, 300)));
        Fixture cutOnly;
        set(cutOnly.plot, shown);
        cutOnly.plot.setPlotArea(cutOnly.renderer.layout(cutOnly.plot, QSizeF(400, 300)));
        EXPECT_EQ(full.render(), cutOnly.render()) << what;
    }
}

TEST(Render, DegenerateSizesAndRangesDrawNothingOutsideTheControlAndNoPlotArea)
{
    struct Range {
        double min, max;
    };
    const QSize sizes[] = {{0, 0}, {1, 1}, {7, 300}, {3000, 12}};
    const Range ranges[] = {{-1e308, 1e308}, {1, 1 + 1e-15}, {1e300, -1e300}, {5, 5}, {-1e-300, 1e-300}};
    for (const QSize size : sizes) {
        for (const Range r : ranges) {
            model::Plot plot;
            view::PlotRenderer renderer;
            std::vector<double> y(20000);
            for (std::size_t i = 0; i < y.size(); ++i)
                y[i] = i % 7 == 0 ? NAN : std::sin(double(i)) * (i % 11 == 0 ? 1e300 : 1.0);
            for (int mode = 0; mode <= 4; ++mode) {
                auto c = plot.curves().add("c", -5, 0.001, model::SpanSamples(y));
                c->data().setMode(mode);
                c->data().setFillOutside(mode == 0);
            }
            const std::vector<double> lx{0, 0, 1e300}, ly{-1e300, 1e300, 0};
            plot.limits().add("L", model::SpanSamples(lx), model::SpanSamples(ly), 1, true, true)->data().setFillOutside(true);
            plot.limits().add("M", model::SpanSamples(lx), model::SpanSamples(ly), 2, true, true);
            plot.mainSwitch().setOn(true);
            auto m = plot.markers().add(0, 0, 0x00FF0000, 4);
            m->arrow().setLength(1e300);
            m->arrow().setAngle(1e300);
            plot.axis(AxisId::X).setRange({r.min, r.max});
            plot.axis(AxisId::Y).setRange({r.min, r.max});
            plot.axis(AxisId::Y1).setRange({r.min, r.max});
            plot.axis(AxisId::X).setGrid(2);
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << ", range " << r.min << " .. " << r.max);
            const model::PlotArea area = renderer.layout(plot, QSizeF(size));
            // Too small a control for a plot: the area is empty or a pixel wide or high.
            EXPECT_GE(area.width, 0);
            EXPECT_GE(area.height, 0);
            EXPECT_TRUE(area.width <= 1 || area.height <= 1) << area.width << " x " << area.height;
            plot.setPlotArea(area);
            // The control painted in the middle of a larger picture, on magenta: nothing may
            // reach the margin around it.
            constexpr int margin = 8;
            QImage image(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::magenta);
            QPainter p(&image);
            p.translate(margin, margin);
            view::Measurement measure{{r.min, r.min}, {r.max, r.max}, QStringLiteral("x"), true};
            renderer.paint(p, plot, QSizeF(size), QPalette(), measure);
            plot.zoom(1e300, 1, 1);
            renderer.paint(p, plot, QSizeF(size), QPalette(), measure);
            p.end();
            const QRect control(margin, margin, size.width(), size.height());
            int outside = 0;
            for (int py = 0; py < image.height(); ++py)
                for (int px = 0; px < image.width(); ++px)
                    outside += !control.contains(px, py) && image.pixel(px, py) != QColor(Qt::magenta).rgba();
            EXPECT_EQ(outside, 0) << "pixels painted outside the control";
        }
    }
}

TEST(Render, TwoPixelPenIsTwiceAsThick)
{
    // Rows lit across a horizontal line in one column, for a pen of each width.
    auto thickness = [](double width, std::size_t n) {
        model::Plot plot;
        std::vector<double> y(n, 5.0);
        auto c = plot.curves().add("c", 0, 10.0 / double(n - 1), model::SpanSamples(y));
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        const view::ScaleMap x(0, 10, 0, 200);
        const view::ScaleMap ym(0, 10, 100, 0);
        view::MinMaxPyramid pyramid;
        pyramid.build(y);
        QPainter p(&image);
        view::PaintScratch scratch;
        view::CurveItem item(c->data(), Qt::white, n > 4096 ? &pyramid : nullptr, true, view::RasterTarget::of(p), scratch);
        item.setPenWidth(width);
        item.draw(p, x, ym, QRectF(0, 0, 200, 100));
        p.end();
        double coverage = 0;
        for (int row = 0; row < 100; ++row)
            coverage += image.pixelColor(100, row).lightnessF();
        return coverage;
    };
    for (std::size_t n : {50u, 100000u}) {
        EXPECT_NEAR(thickness(1, n), 1.0, 0.15) << n;
        EXPECT_NEAR(thickness(2, n), 2.0, 0.3) << n;
    }
}

// A curve whose x goes back and forth (a circle) is drawn point by point, as it runs; with x that
// never falls and more points than columns it is drawn reduced, and in both the line passes
// where its points are.
TEST(Render, ExplicitXCurvesRunThroughTheirPoints)
{
    Fixture f;
    std::vector<double> cx, cy;
    for (int i = 0; i <= 720; ++i) {
        cx.push_back(5 + 3 * std::cos(i * M_PI / 360));
        cy.push_back(5 + 3 * std::sin(i * M_PI / 360));
    }
    auto circle = f.plot.curves().add("circle", model::SpanSamples(cx), model::SpanSamples(cy));
    circle->data().color().set(Red);
    std::vector<double> rx, ry;
    for (int i = 0; i < 20000; ++i) {
        rx.push_back(10.0 * std::sqrt(i / 20000.0));  // denser towards the right
        ry.push_back(i % 2 ? 1.0 : 1.5);
    }
    auto dense = f.plot.curves().add("dense", model::SpanSamples(rx), model::SpanSamples(ry));
    dense->data().color().set(Green);
    f.render();
    // A thin antialiased line lights a pixel only partly: any clear red counts.
    for (const auto& [x, y] : {std::pair{8.0, 5.0}, {2.0, 5.0}, {5.0, 8.0}, {5.0, 2.0}})
        EXPECT_TRUE(f.near(x, y, QColor(120, 0, 0), 2)) << x << ", " << y;
    for (double x : {0.5, 5.0, 9.5}) {
        EXPECT_TRUE(f.near(x, 1.0, QColor(Qt::green))) << x;
        EXPECT_TRUE(f.near(x, 1.5, QColor(Qt::green))) << x;
    }
}
