// Fills written straight into the image column by column against the raster engine's
// antialiased polygon fill: the same coverage in the same pixels, and nothing outside the clip.
#include "velograph/view/curve_shapes.h"
#include "velograph/view/line_ink.h"
#include "velograph/view/raster_target.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace velograph::view;

namespace {

const QRectF Clip(10, 8, 175, 180);
const QColor Background(20, 40, 60);
// Off the pixel rows, so that the fill's edge along zero cuts through a row.
constexpr double Zero = 120.4;

// A curve's points from x = 0 to x = 200 closed down to the row Zero, as a fill to zero is.
std::vector<QPointF> toZero(std::vector<QPointF> curve)
{
    const double first = curve.front().x();
    const double last = curve.back().x();
    curve.emplace_back(last, Zero);
    curve.emplace_back(first, Zero);
    return curve;
}

std::vector<QPointF> curve(int n, double from, double to, auto value)
{
    std::vector<QPointF> v;
    for (int i = 0; i < n; ++i) {
        const double x = from + (to - from) * i / (n - 1);
        v.emplace_back(x, value(i, x));
    }
    return v;
}

QPolygonF shape(const std::vector<QPointF>& v)
{
    return QPolygonF(v.begin(), v.end());
}

struct FillCase {
    std::string name;
    std::vector<QPolygonF> polygons;
    double ratio = 1.0;
    QColor colour = QColor(255, 255, 0, 160);
};

std::vector<FillCase> cases()
{
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0.0, 20.0);
    const auto noisy = curve(300, 3.3, 197.1, [&](int i, double) { return 80 + 30 * std::sin(i * 0.05) + noise(rng); });
    const auto dense = curve(3000, 0.0, 200.0, [&](int i, double) { return 70 + 25 * std::sin(i * 0.004) + noise(rng); });
    const auto spike = std::vector<QPointF>{{20.2, 100.4}, {60.6, 99.8}, {61.1, 12.3}, {61.7, 101.0}, {150.3, 104.9}};
    const auto crossing = curve(90, 15.4, 180.6, [](int i, double) { return Zero + 50 * std::sin(i * 0.11); });
    const auto below = curve(120, 0.0, 190.0, [](int i, double) { return 150 + 20 * std::cos(i * 0.2); });
    // A limit of points alternating between two values, its forbidden side shaded to the top.
    auto alternating = curve(2001, -5.0, 205.0, [](int i, double) { return i % 2 ? 60.25 : 140.6; });
    alternating.emplace_back(205.0, -300.0);
    alternating.emplace_back(-5.0, -300.0);
    // A band between an upper and a lower limit: the upper left to right, the lower back.
    auto band = curve(40, 12.7, 170.2, [](int i, double) { return 40 + 15 * std::sin(i * 0.4); });
    const auto lower = curve(25, 12.7, 170.2, [](int i, double) { return 130 + 10 * std::cos(i * 0.3); });
    band.insert(band.end(), lower.rbegin(), lower.rend());
    // A curve with gaps, its fill cut into polygons as a curve's is: runs side by side joined
    // along zero, and a piece standing alone.
    Polyline gaps;
    for (const QPointF& p : noisy) {
        if (int(p.x()) % 37 < 4)
            gaps.breakLine();
        else
            gaps.add(p);
    }
    std::vector<QPolygonF> gapPolygons;
    fillPolygons(gaps, Zero, QRectF(-100, -100, 400, 400), [&](const QPolygonF& p) { gapPolygons.push_back(p); });
    QPolygonF star;
    for (int k = 0; k < 5; ++k)
        star << QPointF(100.3 + 75 * std::cos(k * 4 * M_PI / 5 - M_PI / 2), 98.6 + 75 * std::sin(k * 4 * M_PI / 5 - M_PI / 2));
    return {
        {"Gaps", gapPolygons},
        {"Noisy", {shape(toZero(noisy))}},
        {"ManyPointsPerColumn", {shape(toZero(dense))}},
        {"Spike", {shape(toZero(spike))}},
        {"CrossesZero", {shape(toZero(crossing))}},
        {"AllBelowZero", {shape(toZero(below))}},
        {"AlternatingLimit", {shape(alternating)}},
        {"Band", {shape(band)}},
        {"Opaque", {shape(toZero(noisy))}, 1.0, QColor(0, 200, 255)},
        {"RatioTwo", {shape(toZero(noisy))}, 2.0},
        // A star, whose middle its outline goes round twice: odd-even leaves it open.
        {"FoldsOver", {star}},
        {"LeavesTheClip", {shape({{-40, 30}, {100, -50}, {260, 90}, {120, 400}})}},
    };
}

// The fill written directly, or the engine's.
QImage draw(const FillCase& c, bool direct)
{
    QImage image(QSize(200, 200) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(Clip);
    const std::optional<DirectRaster> raster = RasterTarget::of(p).direct(p);
    EXPECT_TRUE(raster) << c.name;
    LineInk ink;
    ink.use(qPremultiply(c.colour.rgba()));
    p.setPen(Qt::NoPen);
    p.setBrush(c.colour);
    for (const QPolygonF& polygon : c.polygons) {
        if (direct && raster)
            raster->fillPolygon(polygon.constData(), std::size_t(polygon.size()), ink);
        else
            p.drawPolygon(polygon);
    }
    return image;
}

// The largest difference of a channel, and how many pixels differ at all.
struct Difference {
    int largest = 0;
    int pixels = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int worst = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            d.largest = std::max(d.largest, worst);
            d.pixels += worst > 0;
        }
    }
    return d;
}

} // namespace

// Each pixel's coverage is the engine's exactly: the edges are cut where the engine cuts them,
// and the areas summed in the same fixed point.
TEST(DirectFill, CoversWhatTheEnginesFillCovers)
{
    for (const FillCase& c : cases()) {
        const QImage engine = draw(c, false);
        const QImage direct = draw(c, true);
        const QRect clip = QRectF(Clip.topLeft() * c.ratio, Clip.size() * c.ratio).toAlignedRect();
        bool onlyInTheClip = true;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                onlyInTheClip &= clip.contains(x, y) || direct.pixel(x, y) == Background.rgb();
        EXPECT_TRUE(onlyInTheClip) << c.name;
        const Difference d = compare(direct, engine);
        RecordProperty(c.name, std::to_string(d.largest) + "/" + std::to_string(d.pixels));
        EXPECT_EQ(d.pixels, 0) << c.name << ": by up to " << d.largest;
        if (const char* dir = std::getenv("VELO_DUMP")) {
            engine.save(QString("%1/fill_%2_engine.png").arg(dir, c.name.c_str()));
            direct.save(QString("%1/fill_%2_direct.png").arg(dir, c.name.c_str()));
        }
    }
}

// Corners out of reach and corners that are not numbers draw nothing outside the clip; a
// polygon with a corner that is not a number draws nothing at all.
TEST(DirectFill, FarAndBrokenCornersStayInTheClip)
{
    const double nan = std::nan("");
    const FillCase far{"Far", {shape({{-1e300, 50}, {1e300, 60}, {100, 1e308}}), shape({{20, -1e20}, {30, 1e20}, {40, 50}})}};
    const QImage image = draw(far, true);
    const QRect clip = Clip.toAlignedRect();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!clip.contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), Background.rgb()) << x << ", " << y;
            }
    EXPECT_NE(image.pixel(100, 100), Background.rgb());
    const FillCase broken{"Broken", {shape({{20, 20}, {150, 30}, {nan, 100}, {60, 170}})}};
    const QImage blank = draw(broken, true);
    EXPECT_EQ(compare(blank, draw(FillCase{"None", {}}, true)).pixels, 0);
}
