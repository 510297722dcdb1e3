// Decimation against the line through every point: the pyramid's answers against a plain scan,
// and the pixels of both lines on a table of signals.
#include "curve_pictures.h"

#include "velograph/view/curve_item.h"
#include "velograph/view/curve_shapes.h"
#include "velograph/view/decimate.h"
#include "velograph/view/limit_item.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include "velograph/model/curve_data.h"
#include "velograph/model/plot.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

using namespace velograph::view;

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();

MinMaxPyramid::Extent scan(const std::vector<double>& v, std::size_t first, std::size_t last)
{
    MinMaxPyramid::Extent e;
    for (std::size_t i = first; i < last; ++i) {
        if (!std::isfinite(v[i])) {
            e.hasGap = true;
            continue;
        }
        if (!e.finite || v[i] < e.min) {
            e.min = v[i];
            e.argMin = i;
        }
        if (!e.finite || v[i] > e.max) {
            e.max = v[i];
            e.argMax = i;
        }
        e.finite = true;
    }
    return e;
}

QImage render(const CurvePoints& s, const MinMaxPyramid* pyramid, QSize size, bool antialias, double ratio = 1.0)
{
    // `size` in logical pixels; the image holds `ratio` device pixels for each.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    const double xStart = s.xs.empty() ? s.x0 : s.xs.front();
    const double xEnd = s.xs.empty() ? s.x0 + s.dx * double(s.y.size() - 1) : s.xs.back();
    const ScaleMap x(std::min(xStart, xEnd), std::max(xStart, xEnd), 0, size.width());
    const ScaleMap y(-1.2, 1.2, size.height(), 0);
    pictures::strokeCurveLine(image, s, pyramid, x, y, antialias);
    return image;
}

using pictures::differingFraction;

std::vector<double> signal(std::size_t n, const std::function<double(std::size_t, std::mt19937&)>& f)
{
    std::mt19937 rng(7);
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = f(i, rng);
    return v;
}
} // namespace

TEST(MinMaxPyramid, AgreesWithAScanOnEveryKindOfRange)
{
    std::vector<double> v = signal(5000, [](std::size_t, std::mt19937& r) {
        return std::uniform_real_distribution<double>(-1, 1)(r);
    });
    v[700] = NaN;
    v[701] = std::numeric_limits<double>::infinity();
    v[3000] = 5.0;
    v[3001] = 5.0;  // a tie keeps the first index
    MinMaxPyramid pyramid;
    pyramid.build(v);
    std::mt19937 rng(3);
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, 5000}, {0, 1}, {63, 65}, {64, 128},
        {699, 702}, {2990, 3010}, {4999, 5000}, {10, 10}};
    for (int k = 0; k < 200; ++k) {
        std::size_t a = rng() % 5001;
        std::size_t b = rng() % 5001;
        ranges.emplace_back(std::min(a, b), std::max(a, b));
    }
    for (auto [first, last] : ranges) {
        const auto want = scan(v, first, last);
        const auto got = pyramid.query(v, first, last);
        ASSERT_EQ(got.finite, want.finite) << first << ".." << last;
        EXPECT_EQ(got.hasGap, want.hasGap) << first << ".." << last;
        if (want.finite) {
            EXPECT_EQ(got.min, want.min);
            EXPECT_EQ(got.max, want.max);
            EXPECT_EQ(got.argMin, want.argMin) << first << ".." << last;
            EXPECT_EQ(got.argMax, want.argMax) << first << ".." << last;
        }
    }
    const std::vector<double> gaps(300, NaN);
    pyramid.build(gaps);
    EXPECT_FALSE(pyramid.query(gaps, 0, 300).finite);
}

// A ragged end of a range is left unread when its block cannot change the answer; where it can,
// through an equal extreme that comes first, a zero of the other sign or a gap, it is read. The
// same in a store whose values begin inside a block (a bounded curve's), with and without indices.
TEST(MinMaxPyramid, EndsLeftUnreadChangeNothing)
{
    constexpr std::size_t origin = 37;
    std::vector<double> store = signal(origin + 2000, [](std::size_t, std::mt19937& r) {
        return std::uniform_real_distribution<double>(0.25, 0.75)(r);
    });
    const std::span<const double> v = std::span<const double>(store).subspan(origin);
    struct Case {
        const char* name;
        std::size_t at;  // of v
        double value;
    };
    // Blocks begin at 27 + 64k of v: the first marks lie in the ragged head of ranges from 5,
    // the last ones in the ragged tails of ranges to 1185..1242 and 1499..1562.
    const std::vector<Case> marks{{"max first in the head", 10, 2.0}, {"its twin", 300, 2.0},
        {"zero of the other sign first", 12, -0.0}, {"its twin", 400, 0.0}, {"max first in a whole block", 500, 3.0},
        {"its twin in the tail", 1180, 3.0}, {"gap in the tail", 1500, NaN}};
    for (const Case& m : marks)
        store[origin + m.at] = m.value;
    std::vector<velograph::kernels::BlockExtent> known(velograph::kernels::blockCount(store.size()));
    velograph::kernels::scanBlocks(store, known);
    const std::vector<double> plain(v.begin(), v.end());
    MinMaxPyramid pyramid;
    pyramid.build(v, known, origin);
    ASSERT_EQ(pyramid.origin(), origin);
    for (auto [first, last] : std::vector<std::pair<std::size_t, std::size_t>>{
             {5, 450}, {5, 1189}, {13, 1195}, {200, 1185}, {250, 1000}, {5, 1510}, {1400, 1505}, {0, 2000}, {1, 1999}})
        for (const bool withIndices : {true, false}) {
            const auto want = scan(plain, first, last);
            const auto got = pyramid.query(v, first, last, withIndices);
            const std::string what = std::to_string(first) + ".." + std::to_string(last) + (withIndices ? " with indices" : "");
            ASSERT_TRUE(got.finite) << what;
            EXPECT_EQ(got.hasGap, want.hasGap) << what;
            EXPECT_EQ(got.min, want.min) << what;
            EXPECT_EQ(std::signbit(got.min), std::signbit(want.min)) << what;
            EXPECT_EQ(got.max, want.max) << what;
            if (withIndices) {
                EXPECT_EQ(got.argMin, want.argMin) << what;
                EXPECT_EQ(got.argMax, want.argMax) << what;
            }
        }
}

// Values near the largest finite double are no gaps, though their sums are not finite.
TEST(MinMaxPyramid, HugeFiniteValuesAreNoGap)
{
    std::vector<double> v(300);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = (i % 3 == 0 ? -1.0 : 1.0) * std::numeric_limits<double>::max() * (0.5 + double(i % 7) / 14.0);
    MinMaxPyramid pyramid;
    pyramid.build(v);
    for (auto [first, last] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 300}, {64, 256}, {5, 200}}) {
        const auto want = scan(v, first, last);
        const auto got = pyramid.query(v, first, last);
        ASSERT_TRUE(got.finite);
        EXPECT_FALSE(got.hasGap);
        EXPECT_EQ(got.min, want.min);
        EXPECT_EQ(got.max, want.max);
        EXPECT_EQ(got.argMin, want.argMin);
        EXPECT_EQ(got.argMax, want.argMax);
    }
}

// The aliased stroker draws a segment only once it reaches a new pixel; until then it draws the
// next segment from the end of the last one it drew. Two lines through the same places, one of
// them with many points along a flat run, then put the same step in different columns.
TEST(Decimation, AliasedStrokeDependsOnPointsThatDrawNothing)
{
    auto stepColumn = [](const std::vector<QPointF>& points) {
        QImage image(200, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setPen(QPen(QColor(255, 255, 0), 1.0));
        p.drawPolyline(points.data(), int(points.size()));
        p.end();
        for (int x = 140; x < 160; ++x)
            if (image.pixel(x, 150) & 0xffffff)
                return x;
        return -1;
    };
    const std::vector<QPointF> few{{140.0, 250.0}, {150.078, 250.0}, {150.08, 100.0}, {158.0, 100.0}};
    std::vector<QPointF> many;
    for (int k = 0; 140.0 + 0.002 * k < 150.078; ++k)
        many.emplace_back(140.0 + 0.002 * k, 250.0);
    many.insert(many.end(), {{150.078, 250.0}, {150.08, 100.0}, {158.0, 100.0}});
    EXPECT_EQ(stepColumn(few), 150);
    EXPECT_EQ(stepColumn(many), 149);
}

TEST(Decimation, LooksTheSameAsDrawingEveryPoint)
{
    using Gen = std::function<double(std::size_t, std::mt19937&)>;
    // Aliased, the reduced line covers the same pixels, save for a rare single one: which pixels
    // the aliased stroker sets depends on points that draw nothing themselves (see
    // AliasedStrokeDependsOnPointsThatDrawNothing), and no subset of the points repeats that
    // everywhere. Antialiased, the line through every point
    // is thousands of overlapping partial blends that a single stroke cannot repeat exactly, so a
    // pixel counts as different when some channel differs by more than half of full scale.
    // `aliased` and `antialiased` are the largest shares of differing pixels allowed.
    struct Case {
        const char* name;
        std::size_t n;
        Gen f;
        double aliased;
        double antialiased;
    };
    std::normal_distribution<double> noise(0.0, 0.25);
    const std::vector<Case> cases{
        {"noise", 200000, [&](std::size_t, std::mt19937& r) { return noise(r); }, 1e-4, 1e-3},
        {"noisy sine", 1000000,
            [&](std::size_t i, std::mt19937& r) { return 0.6 * std::sin(double(i) * 2e-5) + 0.2 * noise(r); }, 1e-4, 1e-3},
        {"single spike", 300000, [](std::size_t i, std::mt19937&) { return i == 123457 ? 1.0 : 0.0; }, 1e-4, 1e-3},
        // A step drawn after thousands of sub-pixel segments starts where the last of them that
        // reached a new pixel ended, which the reduced line keeps.
        {"steps", 300000, [](std::size_t i, std::mt19937&) { return double((i / 25013) % 5) * 0.4 - 0.8; }, 1e-4, 1e-3},
        {"nan gaps", 300000,
            [&](std::size_t i, std::mt19937& r) {
                return (i / 10007) % 3 == 1 || i % 997 == 0 ? NaN : std::sin(double(i) * 1e-4) + 0.1 * noise(r);
            }, 1e-4, 2e-3},
        // Every tenth point a gap, at random: every column holds some, and none is left open.
        {"scattered gaps", 1000000,
            [&](std::size_t i, std::mt19937& r) {
                return std::uniform_real_distribution<double>()(r) < 0.1 ? NaN : 0.6 * std::sin(double(i) * 2e-5) + 0.2 * noise(r);
            }, 1e-4, 1e-3},
        {"ten million", 10000000,
            [&](std::size_t i, std::mt19937& r) { return 0.7 * std::sin(double(i) * 1e-6) + 0.15 * noise(r); }, 1e-4, 1e-3},
    };
    for (const Case& c : cases) {
        const std::vector<double> v = signal(c.n, c.f);
        const CurvePoints s{0.0, 1.0, v};
        MinMaxPyramid pyramid;
        pyramid.build(v);
        for (bool aa : {false, true}) {
            const QImage every = render(s, nullptr, {600, 300}, aa);
            const QImage reduced = render(s, &pyramid, {600, 300}, aa);
            const double fraction = differingFraction(every, reduced, aa ? 128 : 0);
            if (const char* dir = std::getenv("VELO_DUMP")) {
                every.save(QString("%1/decimation_%2_%3_every.png").arg(dir, c.name).arg(aa));
                reduced.save(QString("%1/decimation_%2_%3_reduced.png").arg(dir, c.name).arg(aa));
            }
            RecordProperty(std::string(c.name) + (aa ? " antialiased" : " aliased"), std::to_string(fraction));
            EXPECT_LT(fraction, aa ? c.antialiased : c.aliased) << c.name << (aa ? " antialiased" : " aliased");
        }
    }
}

TEST(Decimation, CurvesWithFallingXReduceAsWell)
{
    std::normal_distribution<double> noise(0.0, 0.05);
    const std::vector<double> v = signal(400000, [&](std::size_t i, std::mt19937& r) {
        return 0.6 * std::sin(double(i) * 3e-5) + noise(r);
    });
    const CurvePoints s{double(v.size() - 1), -1.0, v};
    MinMaxPyramid pyramid;
    pyramid.build(v);
    for (bool aa : {false, true}) {
        const double fraction = differingFraction(render(s, nullptr, {600, 300}, aa), render(s, &pyramid, {600, 300}, aa), aa ? 128 : 0);
        EXPECT_LT(fraction, aa ? 1e-3 : 1e-4) << (aa ? "antialiased" : "aliased");
    }
}

// At two device pixels per logical pixel a one-pixel pen is two device pixels wide, drawn as two
// strands that follow the line's local direction, which the reduced line keeps only roughly: the
// bounds are looser than at one device pixel per pixel.
TEST(Decimation, ColumnsAreDevicePixels)
{
    std::normal_distribution<double> noise(0.0, 0.05);
    const std::vector<double> v = signal(400000, [&](std::size_t i, std::mt19937& r) {
        return 0.6 * std::sin(double(i) * 3e-5) + noise(r);
    });
    const CurvePoints s{0.0, 1.0, v};
    MinMaxPyramid pyramid;
    pyramid.build(v);
    for (bool aa : {false, true}) {
        const QImage every = render(s, nullptr, {300, 150}, aa, 2.0);
        const QImage reduced = render(s, &pyramid, {300, 150}, aa, 2.0);
        ASSERT_EQ(every.size(), QSize(600, 300));
        EXPECT_LT(differingFraction(every, reduced, aa ? 128 : 0), aa ? 1e-2 : 1e-3) << (aa ? "antialiased" : "aliased");
    }
}

// The fill down to zero of a curve with a gap at every tenth point, at random, and with runs of
// gaps wider than a column: the reduced fill covers what every point's fill covers, and leaves
// the wide gaps open. A dense column's fill reaches its end points, not its extremes, gaps or
// none, which leaves about 2% of the pixels at the noisy fringe off by more than a quarter.
TEST(Decimation, FillWithGapsLooksTheSameAsEveryPoint)
{
    std::normal_distribution<double> noise(0.0, 0.2);
    std::uniform_real_distribution<double> share;
    const std::vector<double> v = signal(1000000, [&](std::size_t i, std::mt19937& r) {
        const double value = 0.6 * std::sin(double(i) * 2e-5) + noise(r);
        return share(r) < 0.1 || (i / 20011) % 7 == 3 ? NaN : value;
    });
    velograph::model::Plot plot;
    auto curve = plot.curves().add("c", 0, 1, velograph::model::SpanSamples(v));
    curve->data().setFillOutside(true);
    MinMaxPyramid pyramid;
    pyramid.build(v);
    auto draw = [&](const MinMaxPyramid* p) {
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintScratch scratch;
        CurveItem(curve->data(), QColor(255, 255, 0), p, true, RasterTarget::of(painter), scratch)
            .draw(painter, ScaleMap(0, double(v.size() - 1), 0, 600), ScaleMap(-1.2, 1.2, 300, 0), QRectF(0, 0, 600, 300));
        return image;
    };
    const QImage every = draw(nullptr);
    const QImage reduced = draw(&pyramid);
    if (const char* dir = std::getenv("VELO_DUMP")) {
        every.save(QString("%1/fill_gaps_every.png").arg(dir));
        reduced.save(QString("%1/fill_gaps_reduced.png").arg(dir));
    }
    RecordProperty("differing", std::to_string(differingFraction(every, reduced, 64)));
    EXPECT_LT(differingFraction(every, reduced, 64), 3e-2);
    // A wide gap stays open: the column in the middle of the first run of gaps is black.
    const int open = int(std::lround((3 * 20011 + 10000) * 600.0 / double(v.size() - 1)));
    for (int row = 0; row < 300; ++row)
        ASSERT_EQ(reduced.pixel(open, row), 0xFF000000u) << "row " << row;
}

// A shaded limit of points alternating between two values, reduced per pixel column from its
// data's pyramid, against every point: the line's solid columns cover the zigzag, and the shade
// above it is the same. They differ in one row across, at the zigzag's lower end, which the solid
// columns cover by half where the line through every point leaves it. The offset moves the
// reduced line as it moves every point, and a band between two such limits is filled alike.
TEST(Decimation, AlternatingLimitLooksTheSameAsEveryPoint)
{
    const std::size_t n = 200000;
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = double(i);
        y[i] = i % 2 ? 0.1 : 0.7;
    }
    velograph::model::Plot plot;
    auto add = [&](const std::vector<double>& values) {
        auto limit = plot.limits().add("L", velograph::model::SpanSamples(x), velograph::model::SpanSamples(values), 1, true, true);
        limit->data().setFillOutside(true);
        return limit;
    };
    auto draw = [&](const velograph::model::Limit& limit, const MinMaxPyramid* pyramid) {
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        StrokeScratch scratch;
        LimitItem(limit, QColor(255, 80, 0), false, nullptr, true, RasterTarget::of(painter), scratch, pyramid)
            .draw(painter, ScaleMap(0, double(n - 1), 0, 600), ScaleMap(-1.2, 1.2, 300, 0), QRectF(0, 0, 600, 300));
        return image;
    };
    const auto limit = add(y);
    MinMaxPyramid pyramid;
    pyramid.build(y);
    const QImage every = draw(*limit, nullptr);
    const QImage reduced = draw(*limit, &pyramid);
    RecordProperty("differing", std::to_string(differingFraction(every, reduced, 16)));
    EXPECT_LT(differingFraction(every, reduced, 16), 6e-3);

    std::vector<double> raised = y;
    for (double& v : raised)
        v += 0.25;
    limit->addOffset(0.25);
    EXPECT_LT(differingFraction(draw(*limit, &pyramid), draw(*add(raised), nullptr), 16), 6e-3);

    // The band between it and a lower limit, from both pyramids and from every point, under the
    // limits' lines as a plot draws them: the lines' solid columns cover the zigzags there too.
    std::vector<double> low = y;
    for (double& v : low)
        v -= 1.1;
    const auto lower = plot.limits().add("B", velograph::model::SpanSamples(x), velograph::model::SpanSamples(low), 2, true, true);
    MinMaxPyramid lowPyramid;
    lowPyramid.build(low);
    auto band = [&](const MinMaxPyramid* up, const MinMaxPyramid* down) {
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        const ScaleMap mapX(0, double(n - 1), 0, 600);
        const ScaleMap mapY(-1.2, 1.2, 300, 0);
        const QRectF area(0, 0, 600, 300);
        BandItem(*limit, *lower, QColor(0, 255, 0, 90), true, RasterTarget::of(painter), nullptr, up, down).draw(painter, mapX, mapY, area);
        StrokeScratch scratch;
        for (const auto& [l, p] : {std::pair{limit.get(), up}, std::pair{lower.get(), down}})
            LimitItem(*l, QColor(255, 80, 0), false, nullptr, true, RasterTarget::of(painter), scratch, p).draw(painter, mapX, mapY, area);
        return image;
    };
    const QImage bandEvery = band(nullptr, nullptr);
    EXPECT_NE(bandEvery.pixel(300, 150), 0xFF000000u);
    EXPECT_LT(differingFraction(band(&pyramid, &lowPyramid), bandEvery, 16), 12e-3);  // a row for each line
}

// The dense columns' bars are written straight into an image; drawn anywhere else (here into a
// recording, played back onto an image) the raster engine draws them. Both must agree exactly.
// (A recording knows no device pixel ratio; ColumnsAreDevicePixels covers the direct writes at 2.
// The thin line between the bars is held to the engine's in view_direct_raster_test.)
TEST(Decimation, BarsWrittenIntoTheImageMatchTheRasterEngine)
{
    std::normal_distribution<double> noise(0.0, 0.3);
    const std::vector<double> v = signal(300000, [&](std::size_t i, std::mt19937& r) {
        return 0.6 * std::sin(double(i) * 3e-5) + noise(r);
    });
    const CurvePoints s{0.0, 1.0, v};
    MinMaxPyramid pyramid;
    pyramid.build(v);
    // Translucent bars and opaque ones, which are written without a blend.
    for (const int alpha : {200, 255}) {
        const double ratio = 1.0;
        const QRectF area(10, 10, 280, 130);
        const ScaleMap x(0, double(v.size() - 1), area.left(), area.right());
        const ScaleMap y(-1.2, 1.2, area.bottom(), area.top());
        Polyline line;
        curveLine(s, &pyramid, x, y, area.left(), area.right(), ratio, true, line);
        ASSERT_FALSE(line.bars.empty());
        Polyline bars;
        bars.bars = line.bars;
        bars.sides = line.sides;
        auto draw = [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setClipRect(area);
            p.setPen(QPen(QColor(255, 255, 0, alpha), 1.0));
            StrokeScratch scratch;
            strokePolyline(p, bars, RasterTarget::of(p), scratch);
        };
        auto blank = [&] {
            QImage image(QSize(300, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(20, 40, 60));
            return image;
        };
        QImage direct = blank();
        {
            QPainter p(&direct);
            draw(p);
        }
        QPicture recording;
        {
            QPainter p(&recording);
            draw(p);
        }
        QImage engine = blank();
        {
            QPainter p(&engine);
            recording.play(&p);
        }
        EXPECT_EQ(differingFraction(direct, engine, 1), 0.0) << "alpha " << alpha;
        EXPECT_NE(direct, blank());
    }
}

// Explicit x that never falls, unevenly spaced (steps from nothing to many times the mean, runs
// of equal x, a long empty stretch), is reduced per column like even x and looks the same as
// every point drawn.
TEST(Decimation, ExplicitXReducesAsEvenXDoes)
{
    std::mt19937 rng(11);
    std::exponential_distribution<double> step(1.0);
    std::normal_distribution<double> noise(0.0, 0.2);
    const std::size_t n = 500000;
    std::vector<double> xs(n);
    std::vector<double> v(n);
    double at = 1e6;  // far from zero, as time stamps are
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 1000 < 50)
            ;  // equal x
        else if (i == n / 3)
            at += 40000;  // a stretch with no points
        else
            at += step(rng);
        xs[i] = at;
        v[i] = 0.6 * std::sin(double(i) * 2e-5) + noise(rng);
    }
    const CurvePoints s{0.0, 1.0, v, xs};
    MinMaxPyramid pyramid;
    pyramid.build(v);
    for (bool aa : {false, true}) {
        const QImage every = render(s, nullptr, {600, 300}, aa);
        const QImage reduced = render(s, &pyramid, {600, 300}, aa);
        EXPECT_LT(differingFraction(every, reduced, aa ? 128 : 0), aa ? 1e-3 : 1e-4) << (aa ? "antialiased" : "aliased");
    }
    // Reduced, it costs in proportion to the columns: a few points for each.
    Polyline line;
    const ScaleMap x(xs.front(), xs.back(), 0, 600);
    curveLine(s, &pyramid, x, ScaleMap(-1.2, 1.2, 300, 0), 0, 600, 1.0, true, line);
    EXPECT_LT(line.points.size(), 600u * 4);
}

// The blocks' first x lead each column's search to the same points as a search of all of x, so
// the line is the very same, on x that tries the index: runs of equal x across block edges, jumps
// with no points between, view edges inside a block, x beyond the last block, a single block;
// falling and rising pixels, aliased and antialiased, at two pixel ratios.
TEST(Decimation, ExplicitXSearchedThroughItsBlocksStartsDrawsTheSameLine)
{
    constexpr std::size_t block = MinMaxPyramid::BlockSize;
    struct Case {
        const char* name;
        std::vector<double> xs;
        double from;  // the view, in x
        double to;
        double width;  // pixels
    };
    std::vector<double> runs;
    for (std::size_t i = 0; i < 100 * block + 37; ++i) {  // the last block short
        // Equal x from 40 before to 40 after every seventh block edge.
        const std::size_t edge = (i + 7 * block / 2) / (7 * block) * (7 * block);
        runs.push_back(i + 40 > edge && i < edge + 40 ? double(edge) - 40.0 : double(i));
    }
    std::vector<double> jumps;
    for (std::size_t i = 0; i < 100 * block; ++i)
        jumps.push_back(double(i) + 5000.0 * double(i / 1500) + (i > 3001 ? 20000.0 : 0.0));
    std::vector<double> single;
    for (std::size_t i = 0; i < block / 2; ++i)
        single.push_back(double(i / 3));
    const std::vector<Case> cases{
        {"EqualRunsAcrossBlockEdges", runs, 0, runs.back(), 300},
        {"ViewEdgesInsideBlocks", runs, 1000.3, 5000.6, 211},
        {"BeyondTheLastBlock", runs, 3000.5, runs.back() + 900.0, 300},
        {"Jumps", jumps, jumps.front(), jumps.back(), 300},
        {"SingleBlock", single, 0, single.back(), 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(std::is_sorted(c.xs.begin(), c.xs.end())) << c.name;
        std::vector<double> v(c.xs.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = std::sin(double(i) * 0.37) + (i % 97 == 0 ? NaN : 0.0);
        std::vector<double> starts;
        for (std::size_t k = 0; k < c.xs.size(); k += block)
            starts.push_back(c.xs[k]);
        MinMaxPyramid pyramid;
        pyramid.build(v);
        for (const bool falling : {false, true})
            for (const bool aa : {false, true})
                for (const double ratio : {1.0, 1.5}) {
                    const ScaleMap x(c.from, c.to, falling ? c.width : 0, falling ? 0 : c.width);
                    const ScaleMap y(-1.2, 1.2, 100, 0);
                    Polyline indexed;
                    Polyline whole;
                    curveLine(CurvePoints{0.0, 1.0, v, c.xs, starts}, &pyramid, x, y, 0, c.width, ratio, aa, indexed);
                    curveLine(CurvePoints{0.0, 1.0, v, c.xs}, &pyramid, x, y, 0, c.width, ratio, aa, whole);
                    const std::string what = std::string(c.name) + (falling ? " falling" : " rising") + (aa ? " antialiased" : " aliased")
                        + " at " + std::to_string(ratio);
                    EXPECT_GT(whole.points.size(), 4u) << what;
                    EXPECT_EQ(indexed.points, whole.points) << what;
                    EXPECT_EQ(indexed.starts, whole.starts) << what;
                    EXPECT_EQ(indexed.bars, whole.bars) << what;
                    EXPECT_EQ(indexed.fillJoins, whole.fillJoins) << what;
                }
    }
}

// A curve of explicit points appended to, bounded or not, so that its store holds dropped points
// before point 0 and moves now and then: its blocks' first x tile that store, all of it known after
// every append, and the curve's line drawn through them (as a view draws it) is the line a search
// of all of x finds, with columns of fewer and of more points than a block. Capacities of whole blocks, of none, and one
// whose slack is too small for moves by whole blocks; x with runs of equal values and jumps.
TEST(Decimation, ExplicitPointsAppendedAndDroppedDrawTheLineOfAPlainSearch)
{
    using velograph::model::CurveData;
    using velograph::model::SpanSamples;
    constexpr std::size_t block = MinMaxPyramid::BlockSize;
    for (const std::optional<std::size_t> capacity : {std::optional<std::size_t>(1280), std::optional<std::size_t>(1000),
             std::optional<std::size_t>(50), std::optional<std::size_t>()}) {
        CurveData data(std::make_shared<velograph::model::ChangeBus>(), 0, 0);
        if (capacity)
            data.setCapacity(capacity);
        std::size_t total = 0;
        bool dropped = false;
        for (int round = 0; round < 8; ++round) {
            for (const std::size_t chunk : {std::size_t(37), std::size_t(129), std::size_t(1), std::size_t(400)}) {
                std::vector<double> xs(chunk);
                std::vector<double> ys(chunk);
                for (std::size_t i = 0; i < chunk; ++i) {
                    const std::size_t k = total + i;
                    xs[i] = std::floor(double(k) * 0.7) + 300.0 * double(k / 500);
                    ys[i] = std::sin(double(k) * 0.37) + (k % 97 == 0 ? NaN : 0.0);
                }
                data.append(SpanSamples(xs), SpanSamples(ys));
                total += chunk;
                dropped = dropped || data.blockOrigin() > 0;
                const std::string what = (capacity ? std::to_string(*capacity) : std::string("unbounded")) + " after "
                    + std::to_string(total) + " at " + std::to_string(data.blockOrigin());
                const std::size_t n = data.pointCount();
                ASSERT_EQ(data.xBlockStarts().size(), velograph::kernels::blockCount(data.blockOrigin() + n)) << what;
                MinMaxPyramid pyramid;
                pyramid.build(data.y());
                const CurvePoints plain{0.0, 1.0, data.y(), data.explicitX()};
                for (const double width : {double(n / (3 * block) + 2), double(n / 8 + 2)})
                    for (const bool aa : {false, true}) {
                        const ScaleMap x(data.x(0), data.x(n - 1), 0, width);
                        const ScaleMap y(-1.2, 1.2, 100, 0);
                        Polyline a;
                        Polyline b;
                        curvePixels(data, &pyramid, x, y, QRectF(0, 0, width, 100), 1.5, aa, 1.0, a);
                        curveLine(plain, &pyramid, x, y, 0, width, 1.5, aa, b, 1.5);
                        ASSERT_EQ(a.points, b.points) << what << " in " << width << (aa ? " antialiased" : " aliased");
                        ASSERT_EQ(a.starts, b.starts) << what;
                        ASSERT_EQ(a.bars, b.bars) << what;
                    }
            }
        }
        EXPECT_EQ(dropped, capacity.has_value());
    }
}

// Each dense column of the reduced line against a plain scan of all of its points: antialiased,
// its bar spans the column's lowest to highest finite point; aliased, its line passes through
// its first and last points and the first of its lowest and of its highest. The columns are
// found by mapping every point; curves of every kind a view draws, the bounded one appended to
// so that its store begins inside a block, at two densities either side of eight blocks a column.
TEST(Decimation, DenseColumnsHoldTheExtremesOfAPlainScan)
{
    using velograph::model::CurveData;
    using velograph::model::SpanSamples;
    const std::size_t n = 300'000;
    const auto wave = [](std::size_t k, bool gaps) {
        return gaps && (k / 1000) % 3 == 1 && k % 97 == 3 ? NaN : 0.8 * std::sin(double(k) * 1e-4) + 0.3 * std::sin(double(k) * 0.91);
    };
    struct Case {
        const char* name;
        bool explicitX = false;
        bool bounded = false;
        bool logX = false;
        bool reversed = false;
        bool gaps = false;
    };
    const std::vector<Case> cases{{"uniform"}, {"explicit", true}, {"bounded, appended", false, true},
        {"explicit, bounded, appended", true, true}, {"log x", false, false, true}, {"reversed", false, false, false, true},
        {"explicit reversed", true, false, false, true}, {"gaps", false, false, false, false, true},
        {"explicit with gaps", true, false, false, false, true}};
    for (const Case& c : cases) {
        CurveData data(std::make_shared<velograph::model::ChangeBus>(), 0, 0);
        std::vector<double> xs(n);
        std::vector<double> ys(n);
        for (std::size_t k = 0; k < n; ++k) {
            xs[k] = 1.0 + double(k - k % 3) + 2.0 * double(k / 1000);  // runs of equal x, small jumps
            ys[k] = wave(k, c.gaps);
        }
        if (c.bounded) {
            // The first third set, the rest appended in chunks off the blocks, the oldest dropped.
            const std::size_t first = n / 3;
            if (c.explicitX)
                data.setPoints(SpanSamples(std::span(xs).first(first)), SpanSamples(std::span(ys).first(first)));
            else
                data.setData(1.0, 1.0, SpanSamples(std::span(ys).first(first)));
            data.setCapacity(n / 2);
            for (std::size_t k = first; k < n; k += 4999) {
                const std::size_t m = std::min<std::size_t>(4999, n - k);
                if (c.explicitX)
                    data.append(SpanSamples(std::span(xs).subspan(k, m)), SpanSamples(std::span(ys).subspan(k, m)));
                else
                    data.append(SpanSamples(std::span(ys).subspan(k, m)));
            }
            ASSERT_GT(data.blockOrigin() % MinMaxPyramid::BlockSize, 0u) << c.name;
        } else if (c.explicitX) {
            data.setPoints(SpanSamples(xs), SpanSamples(ys));
        } else {
            data.setData(1.0, 1.0, SpanSamples(ys));
        }
        MinMaxPyramid pyramid;
        pyramid.build(data.y(), data.blockExtents(), data.blockOrigin());
        const CurvePoints s{data.x0(), data.dx(), data.y(), data.explicitX(), data.xBlockStarts(), data.blockOrigin()};
        const std::size_t count = data.pointCount();
        for (const double width : {300.0, 1200.0})
            for (const bool aa : {false, true}) {
                const double ratio = 1.5;
                const double v0 = data.x(0);
                const double v1 = data.x(count - 1);
                const ScaleMap x = c.logX ? ScaleMap::logarithmic(v0, v1, 0, width)
                                          : ScaleMap(v0, v1, c.reversed ? width : 0, c.reversed ? 0 : width);
                const ScaleMap y(-1.2, 1.2, 100, 0);
                Polyline line;
                curveLine(s, &pyramid, x, y, 0, width, ratio, aa, line);
                // Device pixels as the reduction finds them: evenly spaced x without mapping each.
                const bool even = !c.explicitX && !c.logX;
                const double a = x.toPixel(s.x0) * ratio;
                const double b = s.dx * x.factor() * ratio;
                const auto px = [&](std::size_t k) { return even ? a + b * double(k) : x.toPixel(data.x(k)) * ratio; };
                std::set<std::pair<double, double>> points;
                for (const QPointF& p : line.points)
                    points.emplace(p.x(), p.y());
                std::map<double, QRectF> bars;
                for (const QRectF& r : line.bars)
                    bars.emplace(r.x(), r);
                std::size_t checked = 0;
                for (std::size_t i = 0; i < count;) {
                    const double column = std::floor(px(i));
                    std::size_t j = i + 1;
                    while (j < count && std::floor(px(j)) == column)
                        ++j;
                    const auto e = scan(std::vector<double>(s.y.begin() + std::ptrdiff_t(i), s.y.begin() + std::ptrdiff_t(j)), 0, j - i);  // indices from i
                    const bool inside = column >= 1 && column + 2 <= width * ratio;
                    if (inside && j - i > 4 && e.finite && (aa || !e.hasGap)) {
                        const std::string what = std::string(c.name) + (aa ? " antialiased" : " aliased") + " in "
                            + std::to_string(int(width)) + ", column " + std::to_string(int(column));
                        if (aa) {
                            const auto bar = bars.find(column / ratio);
                            ASSERT_NE(bar, bars.end()) << what;
                            EXPECT_EQ(bar->second.top(), std::min(y.toPixel(e.max), y.toPixel(e.min))) << what;
                            EXPECT_EQ(bar->second.height(), std::abs(y.toPixel(e.min) - y.toPixel(e.max))) << what;
                        } else {
                            for (const std::size_t k : {i, i + e.argMin, i + e.argMax, j - 1})
                                EXPECT_TRUE(points.count({px(k) / ratio, y.toPixel(s.y[k])})) << what << ", point " << k;
                        }
                        ++checked;
                    }
                    i = j;
                }
                EXPECT_GT(checked, std::size_t(width / 4)) << c.name << (aa ? " antialiased" : " aliased");
            }
    }
}
