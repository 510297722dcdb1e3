// Logarithmic and date-time axes in the view: their ticks and labels on a table of ranges, and
// curves on logarithmic axes drawn from their column extremes against drawing every point.

#include "curve_pictures.h"

#include "velograph/view/axis_labels.h"
#include "velograph/view/decimate.h"
#include "velograph/view/log_ticks.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/plot_renderer.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"
#include "velograph/view/time_ticks.h"

#include "velograph/model/plot.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace velograph::view;
using velograph::model::AxisScale;
using velograph::model::TimeZone;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<QString> joined(const AxisLabels& l)
{
    std::vector<QString> out;
    for (const QStringList& lines : l.labels)
        out.push_back(lines.join(u'|'));
    return out;
}

std::vector<QString> texts(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

// Seconds since 1970 of a UTC date and time.
double utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch()) / 1000.0;
}

// Sets TZ for the life of the object, and puts back what was there.
class ZoneSet {
public:
    explicit ZoneSet(const char* zone)
    {
        if (const char* was = std::getenv("TZ"))
            was_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneSet()
    {
        if (was_)
            setenv("TZ", was_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> was_;
};

} // namespace

TEST(LogAxis, TicksAtDecadesWithMinorTicksAsRoomAllows)
{
    struct Case {
        const char* name;
        double lo, hi, pixels;
        std::vector<QString> labels;
        std::size_t minor;  // minor ticks expected
    };
    const std::vector<Case> cases{
        {"three decades", 1, 1000, 600, texts({"1", "10", "100", "1000"}), 3 * 8},
        {"fractions", 1e-3, 1, 600, texts({"0.001", "0.01", "0.1", "1"}), 3 * 8},
        {"six decades, superscripts", 1, 1e6, 600, texts({"10⁰", "10¹", "10²", "10³", "10⁴", "10⁵", "10⁶"}), 6 * 8},
        {"crowded: 2 and 5 only", 1, 1e3, 100, texts({"1", "10", "100", "1000"}), 3 * 2},
        {"crowded: every other decade", 1, 1e6, 120, texts({"10⁰", "10²", "10⁴", "10⁶"}), 3},
        {"twenty decades every five", 1e-10, 1e10, 300, texts({"10⁻¹⁰", "10⁻⁵", "10⁰", "10⁵", "10¹⁰"}), 16},
        {"a range within one decade", 2, 9, 600, texts({"2", "3", "4", "5", "6", "7", "8", "9"}), 7 * 4},
        {"reversed ends", 1000, 1, 600, texts({"1", "10", "100", "1000"}), 3 * 8},
    };
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    for (const Case& c : cases) {
        const AxisLabels l = axisLabels(c.lo, c.hi, c.pixels, AxisSide::Bottom, "%x", "", font, {AxisScale::Logarithmic});
        EXPECT_EQ(joined(l), c.labels) << c.name;
        EXPECT_EQ(l.ticks.minor.size(), c.minor) << c.name;
        for (double v : l.ticks.minor)
            EXPECT_TRUE(v >= std::min(c.lo, c.hi) * 0.999999 && v <= std::max(c.lo, c.hi) * 1.000001) << c.name << " " << v;
    }
}

TEST(LogAxis, TicksStayFewAndFiniteAtTheEndsOfTheDoubles)
{
    for (auto [lo, hi] : {std::pair{1e-320, 1e308}, {1e300, 1.7e308}, {4.9e-324, 1e-300}}) {
        const Ticks t = logTicksAt(lo, hi, 1, 1000.0);
        ASSERT_FALSE(t.major.empty()) << lo;
        for (double v : t.major)
            EXPECT_TRUE(v > 0 && std::isfinite(v)) << v;
        EXPECT_LT(t.major.size() + t.minor.size(), 10000u);
    }
    EXPECT_TRUE(logTicksAt(0, 10, 1, 100).major.empty());
}

TEST(TimeAxis, CalendarTicksAndLabelsShowWhatChanges)
{
    struct Case {
        const char* name;
        double lo, hi;
        TimeStep step;
        std::vector<QString> labels;
        QString offset;
    };
    const std::vector<Case> cases{
        {"milliseconds", utc(2026, 12, 25, 12, 0, 0), utc(2026, 12, 25, 12, 0, 1), {TimeUnit::Millisecond, 200},
            texts({"12:00:00.0", "12:00:00.2", "12:00:00.4", "12:00:00.6", "12:00:00.8", "12:00:01.0"}), "2026-12-25"},
        {"seconds over a minute", utc(2026, 12, 25, 12, 0, 40), utc(2026, 12, 25, 12, 1, 10), {TimeUnit::Second, 15},
            texts({"12:00:45", "12:01:00"}), "2026-12-25"},
        {"hours across midnight", utc(2026, 12, 25, 12), utc(2026, 12, 26, 12), {TimeUnit::Hour, 6},
            texts({"12:00", "18:00", "26 Dec", "06:00", "12:00"}), "2026"},
        {"days across a month end", utc(2027, 1, 30), utc(2027, 2, 2, 5), {TimeUnit::Day, 1},
            texts({"30 Jan", "31 Jan", "1 Feb", "2 Feb"}), "2027"},
        {"a leap day", utc(2028, 2, 27, 1), utc(2028, 3, 1, 1), {TimeUnit::Day, 1},
            texts({"28 Feb", "29 Feb", "1 Mar"}), "2028"},
        {"every other day", utc(2027, 1, 1), utc(2027, 1, 8), {TimeUnit::Day, 2},
            texts({"1 Jan", "3 Jan", "5 Jan", "7 Jan"}), "2027"},
        {"weeks on Mondays", utc(2026, 12, 1), utc(2026, 12, 31), {TimeUnit::Week, 1},
            texts({"7 Dec", "14 Dec", "21 Dec", "28 Dec"}), "2026"},
        {"days across a new year", utc(2026, 12, 30), utc(2027, 1, 2), {TimeUnit::Day, 1},
            texts({"30 Dec 2026", "31 Dec", "1 Jan 2027", "2 Jan"}), ""},
        {"months across a new year", utc(2026, 10, 15), utc(2027, 3, 15), {TimeUnit::Month, 1},
            texts({"Nov 2026", "Dec", "2027", "Feb", "Mar"}), ""},
        {"quarters", utc(2026, 1, 1), utc(2026, 12, 31), {TimeUnit::Month, 3}, texts({"Jan", "Apr", "Jul", "Oct"}), "2026"},
        {"twenty years", utc(1999, 6, 1), utc(2061, 1, 1), {TimeUnit::Year, 20}, texts({"2000", "2020", "2040", "2060"}), ""},
        {"years before 1970", utc(1901, 1, 1), utc(1905, 6, 1), {TimeUnit::Year, 2}, texts({"1902", "1904"}), ""},
    };
    for (const Case& c : cases) {
        const Ticks t = timeTicksAt(c.lo, c.hi, c.step, TimeZone::Utc);
        const TickTexts text = timeTexts(t.major, c.step, TimeZone::Utc);
        EXPECT_EQ(text.values, c.labels) << c.name;
        EXPECT_EQ(text.offset, c.offset) << c.name;
    }
}

TEST(TimeAxis, LocalTicksKeepToTheWallClockAcrossDaylightSavingChanges)
{
    const ZoneSet berlin("Europe/Berlin");
    // On 29 March 2026 the clocks go from 02:00 to 03:00: no 02:00 tick, and 06:00 comes five
    // hours after midnight.
    const double midnight = utc(2026, 3, 28, 23);  // 00:00 local
    const Ticks hours = timeTicksAt(midnight, midnight + 5 * 3600, {TimeUnit::Hour, 1}, TimeZone::Local);
    const TickTexts hourTexts = timeTexts(hours.major, {TimeUnit::Hour, 1}, TimeZone::Local);
    EXPECT_EQ(hourTexts.values, texts({"00:00", "01:00", "03:00", "04:00", "05:00", "06:00"}));
    EXPECT_EQ(hourTexts.offset, "2026-03-29");
    const Ticks sixHours = timeTicksAt(midnight, midnight + 23 * 3600, {TimeUnit::Hour, 6}, TimeZone::Local);
    ASSERT_EQ(sixHours.major.size(), 5u);
    EXPECT_DOUBLE_EQ(sixHours.major[1] - sixHours.major[0], 5 * 3600);
    EXPECT_EQ(timeTexts(sixHours.major, {TimeUnit::Hour, 6}, TimeZone::Local).values,
        texts({"29 Mar", "06:00", "12:00", "18:00", "30 Mar"}));
    // On 25 October the hour from 02:00 to 03:00 comes twice; the ticks still rise.
    const double october = utc(2026, 10, 24, 22);  // 00:00 local
    const Ticks fall = timeTicksAt(october, october + 6 * 3600, {TimeUnit::Hour, 1}, TimeZone::Local);
    for (std::size_t i = 1; i < fall.major.size(); ++i)
        EXPECT_GT(fall.major[i], fall.major[i - 1]);
    // The same instant in UTC reads as UTC.
    EXPECT_EQ(timeTexts(std::vector<double>{midnight}, {TimeUnit::Hour, 1}, TimeZone::Utc).values, texts({"23:00"}));
}

TEST(TimeAxis, TheStepFitsTheLabelsFromMillisecondsToCenturies)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    struct Case {
        double span;
        TimeUnit unit;
    };
    const double start = utc(2026, 12, 25, 9);
    for (const Case& c : {Case{0.01, TimeUnit::Millisecond}, Case{0.5, TimeUnit::Millisecond}, Case{60, TimeUnit::Second}, Case{3600, TimeUnit::Minute},
             Case{86400, TimeUnit::Hour}, Case{10 * 86400, TimeUnit::Day}, Case{2 * 365 * 86400, TimeUnit::Month},
             Case{300 * 365.25 * 86400, TimeUnit::Year}}) {
        const AxisLabels l = axisLabels(start, start + c.span, 600, AxisSide::Bottom, "%x", "", font,
            {AxisScale::DateTime, TimeZone::Utc});
        EXPECT_GE(l.ticks.major.size(), 3u) << c.span;
        EXPECT_LE(l.ticks.major.size(), 16u) << c.span;
        EXPECT_EQ(timeStepFor(l.ticks.step).unit, c.unit) << c.span;

    }
    // Far outside the calendar the axis is labelled as a linear one.
    const AxisLabels far = axisLabels(1e20, 2e20, 600, AxisSide::Bottom, "%x", "", font, {AxisScale::DateTime});
    EXPECT_FALSE(far.ticks.major.empty());
}

namespace {

// A curve of `s` drawn on logarithmic maps of the given axes, from the pyramid or (null) from
// every point.
QImage renderLog(const CurvePoints& s, const MinMaxPyramid* pyramid, bool logX, bool antialias)
{
    const QSize size(600, 300);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const double xEnd = s.x0 + s.dx * double(s.y.size() - 1);
    const ScaleMap x = logX ? ScaleMap::logarithmic(s.x0 > 0 ? s.x0 : s.dx, xEnd, 0, 600) : ScaleMap(s.x0, xEnd, 0, 600);
    const ScaleMap y = ScaleMap::logarithmic(1e-3, 1e3, 300, 0);
    pictures::strokeCurveLine(image, s, pyramid, x, y, antialias);
    return image;
}

using pictures::differingFraction;

} // namespace

TEST(LogAxis, CurvesReducedToColumnExtremesLookLikeEveryPoint)
{
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 0.3);
    struct Case {
        const char* name;
        bool logX;
        double x0;
        bool withNonPositive;
    };
    for (const Case& c : {Case{"log y", false, 0.0, false}, Case{"log y with values <= 0", false, 0.0, true},
             Case{"log x and y", true, 1.0, false}, Case{"log x from 0", true, 0.0, true}}) {
        std::vector<double> y(1000000);
        for (std::size_t i = 0; i < y.size(); ++i) {
            const double v = std::pow(10.0, 2 * std::sin(double(i) * 2e-5) + noise(rng));
            y[i] = c.withNonPositive && (i / 20011) % 5 == 2 ? (i % 2 ? -v : 0.0) : i % 9973 == 0 ? NaN : v;
        }
        const CurvePoints s{c.x0, 1.0, y};
        MinMaxPyramid pyramid;
        pyramid.build(y);
        for (bool aa : {false, true}) {
            const QImage every = renderLog(s, nullptr, c.logX, aa);
            const QImage reduced = renderLog(s, &pyramid, c.logX, aa);
            EXPECT_LT(differingFraction(every, reduced, aa ? 128 : 0), aa ? 1e-3 : 1e-4) << c.name << (aa ? " antialiased" : "");
        }
    }
}

TEST(LogAxis, ValuesAtOrBelowZeroAreGapsInTheLine)
{
    const std::vector<double> y{1, 10, 0, 100, -1, 1000, 10};
    const CurvePoints s{0.0, 1.0, y};
    const ScaleMap x(0, 6, 0, 600);
    const ScaleMap logY = ScaleMap::logarithmic(1, 1000, 300, 0);
    Polyline line;
    curveLine(s, nullptr, x, logY, 0, 600, 1.0, false, line);
    ASSERT_EQ(line.points.size(), 5u);
    EXPECT_EQ(line.pieceCount(), 3u);  // 1-10 | 100 | 1000-10
    for (const QPointF& p : line.points)
        EXPECT_TRUE(p.y() >= -1e-9 && p.y() <= 300 + 1e-9) << p.y();
    // On a log x the points at x <= 0 are gaps as well.
    const ScaleMap logX = ScaleMap::logarithmic(1, 6, 0, 600);
    const std::vector<double> flat(7, 10.0);
    curveLine(CurvePoints{-2.0, 1.0, flat}, nullptr, logX, logY, 0, 600, 1.0, false, line);
    EXPECT_EQ(line.points.size(), 4u);  // x = 1..4 of -2..4
    for (const QPointF& p : line.points)
        EXPECT_TRUE(p.x() >= -1e-9 && p.x() <= 600 + 1e-9) << p.x();
}

// A whole plot with a logarithmic Y and a date-time X, as the renderer paints it with its column
// reduction and as it paints every point, and where its curve lies.
TEST(LogAxis, APlotPaintsAsTheReferenceRenderingDoes)
{
    velograph::model::Plot plot;
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0.0, 0.2);
    std::vector<double> y(1000000);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = i % 50000 == 0 ? 0.0 : std::pow(10.0, 1.5 * std::sin(double(i) * 1e-5) + noise(rng));
    const double start = utc(2026, 12, 25);
    auto curve = plot.curves().add("c", start, 0.01, velograph::model::SpanSamples(y));
    curve->data().color().set(0x0000FFFF);
    plot.axis(velograph::model::AxisId::X).setScale(AxisScale::DateTime);
    plot.axis(velograph::model::AxisId::Y).setScale(AxisScale::Logarithmic);
    plot.rescale();
    PlotRenderer renderer;
    const QSize size(800, 500);
    plot.setPlotArea(renderer.layout(plot, QSizeF(size)));
    auto paint = [&](Rendering r) {
        renderer.setRendering(r);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(size), QPalette(), Measurement{});
        return image;
    };
    const QImage fast = paint(Rendering::Fast);
    const QImage every = paint(Rendering::Reference);
    EXPECT_LT(differingFraction(fast, every, 128), 1e-3);
    // The first point, 1 on the log axis, is drawn where the map puts it, in the curve's yellow.
    const QPointF first(plot.valueToPixel(velograph::model::AxisId::X, start + 0.01),
        plot.valueToPixel(velograph::model::AxisId::Y, y[1]));
    bool yellow = false;
    for (int dy = -2; dy <= 2; ++dy)
        yellow = yellow || fast.pixelColor(int(first.x()) + 1, int(first.y()) + dy).green() > 128;
    EXPECT_TRUE(yellow);
}
