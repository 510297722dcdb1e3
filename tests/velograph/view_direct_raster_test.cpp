// Thin antialiased lines written straight into the image against the raster engine's own: the
// same ink in the same places, and nothing outside the clip.
#include "velograph/view/paint_scratch.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace velograph::view;

namespace {

struct LineCase {
    std::string name;
    std::vector<QPointF> points;
    double ratio = 1.0;
    QColor colour = QColor(255, 255, 0);
    double pen = 1.0;
};

std::vector<QPointF> noisy(int n, double step, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 25.0);
    std::vector<QPointF> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(12.0 + i * step, 100.0 + 60.0 * std::sin(i * 0.05) + noise(rng));
    return v;
}

std::vector<LineCase> cases()
{
    return {
        {"Flat", {{5.2, 20.3}, {180.7, 24.9}}},
        {"Steep", {{40.4, 5.1}, {47.9, 190.2}}},
        {"Diagonal", {{5.5, 5.5}, {190.5, 190.5}}},
        {"SpikeBack", {{10, 10}, {50, 160}, {12.3, 100}, {90, 20}}},
        {"Noisy", noisy(170, 1.0, 1)},
        {"SubPixelSteps", noisy(600, 0.28, 2)},
        {"LeavesTheClip", {{20, 100}, {150, -40}, {230, 120}, {100, 260}}},
        {"Translucent", noisy(170, 1.0, 3), 1.0, QColor(0, 200, 255, 110)},
        {"RatioTwo", noisy(170, 1.0, 4), 2.0},
        {"PenTwo", noisy(170, 1.0, 5), 1.0, QColor(255, 255, 0), 2.0},
    };
}

// The clip the lines are drawn in, logical pixels, inside the 200 × 200 picture.
const QRectF Clip(10, 8, 175, 180);
const QColor Background(20, 40, 60);

QImage draw(const LineCase& c, Rendering rendering)
{
    QImage image(QSize(200, 200) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(Clip);
    QPen pen(c.colour, c.pen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    p.setPen(pen);
    Polyline line;
    for (const QPointF& point : c.points)
        line.add(point);
    StrokeScratch scratch;
    strokePolyline(p, line, RasterTarget::of(p, rendering), scratch);
    return image;
}

// How much colour the line laid over the background, summed over the pixels.
double ink(const QImage& image)
{
    const QRgb under = Background.rgb();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(under)) + std::abs(qGreen(p) - qGreen(under)) + std::abs(qBlue(p) - qBlue(under));
        }
    return sum;
}

class DirectLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(DirectLines, LayTheEnginesInkInItsPlaceAndStayInTheClip)
{
    const LineCase& c = GetParam();
    const QImage direct = draw(c, Rendering::Fast);
    const QImage engine = draw(c, Rendering::Reference);
    const QRect clip = QRectF(Clip.topLeft() * c.ratio, Clip.size() * c.ratio).toAlignedRect();
    double differ = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x) {
            const QRgb a = direct.pixel(x, y);
            if (!clip.contains(x, y)) {
                ASSERT_EQ(a, Background.rgb()) << "outside the clip at " << x << ", " << y;
            }
            const QRgb b = engine.pixel(x, y);
            const double d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            differ += d;
        }
    // The two split a pixel's share across the line alike and differ at the ends of segments:
    // the ink agrees to a fraction of a percent, its place to a few.
    const double engineInk = ink(engine);
    EXPECT_NEAR(ink(direct) / engineInk, 1.0, 0.01);
    EXPECT_LT(differ / engineInk, 0.04);
}

// Points far out of reach, overflowing slopes and gaps draw nothing outside the clip.
TEST(DirectLines, FarPointsAndGapsStayInTheClip)
{
    const double nan = std::nan("");
    const LineCase c{"Far", {{-1e300, 50}, {1e300, 60}, {100, 1e308}, {110, -1e308}, {nan, 5}, {120, 30}, {130, nan},
                                {140, 90}, {150, 95}}};
    const QImage direct = draw(c, Rendering::Fast);
    const QRect clip = Clip.toAlignedRect();
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            if (!clip.contains(x, y)) {
                ASSERT_EQ(direct.pixel(x, y), Background.rgb()) << x << ", " << y;
            }
    EXPECT_NE(direct.pixel(145, 92), Background.rgb());  // the last segment is drawn
}

// The lines above are this code's own, not the engine's drawn twice.
TEST(DirectLines, AreNotTheEnginesDrawing)
{
    const LineCase c{"Noisy", noisy(170, 1.0, 1)};
    EXPECT_NE(draw(c, Rendering::Fast), draw(c, Rendering::Reference));
}

INSTANTIATE_TEST_SUITE_P(Lines, DirectLines, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<LineCase>& p) { return p.param.name; });

} // namespace
