// The bars of dense columns and their spill, stroked straight into the image as whole device rows
// and the solid runs of neighbouring columns together, against the same written a column at a
// time from logical coordinates: the same bytes, whatever the pen, the ink, the format, the pixel
// ratio and the clip. And the thin lines between the columns, left alone where they cross the
// bars' solid rows, against the same lines blended everywhere.
#include "velograph/view/column_batches.h"
#include "velograph/view/direct_raster.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/polyline.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>

using namespace velograph::view;

namespace {

// The painter is moved by Shift and clipped (logical pixels), by default to Clip, which cuts
// columns.
const QPoint Shift(2, 3);
const QRect Clip(9, 9, 151, 170);

struct BarsCase {
    std::string name;
    double ratio = 1.0;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    QColor colour = QColor(255, 255, 0);
    double pen = 1.0;
    bool antialiased = true;
    bool gaps = false;  // columns left out, and bars without sides
    bool far = false;   // some bars out of any image's reach, or not finite
    QRect clip = Clip;
    bool line = false;  // with the line through each column's first and last point
};

// A dense curve's bars as decimation leaves them: one device column each, a noisy sine, some
// less than a row tall and some ending on row edges, each half's extent inside its bar.
Polyline denseBars(const BarsCase& c, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Polyline line;
    const int columns = int(190 * c.ratio);
    for (int k = 0; k < columns; ++k) {
        if (c.gaps && u(rng) < 0.1)
            continue;
        const double height = u(rng) < 0.2 ? 2.0 * u(rng) : 90.0 * u(rng);
        double top = 100.0 + 60.0 * std::sin(k * 0.04 / c.ratio) - height * u(rng);
        if (u(rng) < 0.15)
            top = std::round(top * c.ratio) / c.ratio;
        QRectF bar((12.0 + k) / c.ratio, top, 1.0 / c.ratio, height);
        if (c.far && k % 7 == 3) {
            // From far above to far below, far below alone, or not a number.
            const double tops[] = {-1e12, -1e300, 1e12, std::nan("")};
            const double heights[] = {2e12, 2e300, 5.0, 5.0};
            bar.setRect(bar.left(), tops[k / 7 % 4], bar.width(), heights[k / 7 % 4]);
        }
        if (c.gaps && u(rng) < 0.3) {
            line.addBar(bar);
            continue;
        }
        auto inside = [&] { return top + height * u(rng); };
        const double a = inside();
        const double b = inside();
        const double d = inside();
        const double e = inside();
        // The column's first point on its left side, its last on its right, as decimation
        // leaves them: the line runs from one column's last point to the next one's first.
        if (c.line)
            line.add(QPointF(bar.left() + 0.2 * bar.width(), u(rng) < 0.5 ? a : b));
        line.addBar(bar, Polyline::Sides{std::min(a, b), std::max(a, b), std::min(d, e), std::max(d, e)});
        if (c.line) {
            if (c.gaps && u(rng) < 0.1)
                line.breakLine();
            line.add(QPointF(bar.left() + 0.8 * bar.width(), u(rng) < 0.5 ? d : e));
        }
    }
    return line;
}

// A picture of random pixels.
QImage randomPicture(const BarsCase& c)
{
    QImage image(QSize(200, 200) * c.ratio, c.format);
    image.setDevicePixelRatio(c.ratio);
    std::mt19937 rng(7);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const unsigned alpha = c.format == QImage::Format_RGB32 ? 255u : rng() % 256u;
            row[x] = qRgba(int(rng() % (alpha + 1)), int(rng() % (alpha + 1)), int(rng() % (alpha + 1)), int(alpha));
        }
    }
    return image;
}

// Each of `lines` stroked in turn, straight into the picture.
QImage stroked(const BarsCase& c, std::initializer_list<const Polyline*> lines)
{
    QImage image = randomPicture(c);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
    painter.translate(Shift);
    painter.setClipRect(c.clip);
    painter.setPen(QPen(c.colour, c.pen));
    StrokeScratch scratch;
    for (const Polyline* line : lines)
        strokePolyline(painter, *line, RasterTarget::of(painter), scratch);
    return image;
}

// The same bars and spill written a column at a time from logical coordinates: a shift of a
// billionth of a device pixel lands every pixel where none does, and takes the writes that way.
QImage columnAtATime(const BarsCase& c, const Polyline& line)
{
    QImage image = randomPicture(c);
    const QPointF shift = QPointF(Shift) * c.ratio + QPointF(1e-9, 1e-9);
    const QRect clip(c.clip.translated(Shift).topLeft() * c.ratio, c.clip.size() * c.ratio);
    const std::optional<DirectRaster> direct = DirectRaster(image, c.ratio, shift, clip);
    const BarWidening w = barWidening(c.pen * c.ratio, c.ratio);
    ColumnBatches spill;
    ColumnBatches bars;
    spill.start(direct, c.colour, w.device);
    bars.start(direct, c.colour, w.device);
    if (c.antialiased)
        addSpill(spill, line, w);
    for (const QRectF& r : line.bars)
        addColumn(bars, r.adjusted(-w.left, -w.grow, w.right, w.grow), w.device, c.antialiased ? 1.0 : -1.0);
    QPainter painter(&image);
    spill.finish(painter);
    bars.finish(painter);
    return image;
}

// The bars stroked, then the line alone: no bars to leave any of its pixels to.
QImage barsThenLine(const BarsCase& c, const Polyline& line)
{
    Polyline bars = line;
    bars.points.clear();
    bars.starts.clear();
    Polyline points = line;
    points.bars.clear();
    points.sides.clear();
    return stroked(c, {&bars, &points});
}

class DenseBars : public ::testing::TestWithParam<BarsCase> {};

TEST_P(DenseBars, WriteTheBytesOfAColumnAtATime)
{
    const BarsCase& c = GetParam();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const Polyline line = denseBars(c, seed);
        ASSERT_EQ(stroked(c, {&line}), columnAtATime(c, line)) << "seed " << seed;
    }
}

const QColor Translucent(0, 200, 255, 110);
// Opaque, with a channel that blending over itself changes at some coverages.
const QColor Unsteady(152, 255, 0);

INSTANTIATE_TEST_SUITE_P(Bars, DenseBars,
    ::testing::Values(BarsCase{"Thin"}, BarsCase{"ThinTranslucent", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent},
        BarsCase{"Rgb32", 1.0, QImage::Format_RGB32},
        BarsCase{"RatioTwo", 2.0, QImage::Format_ARGB32_Premultiplied, Translucent},
        BarsCase{"RatioTwoRgb32", 2.0, QImage::Format_RGB32},
        // Bars wider than a column share pixels with their neighbours': written in order.
        BarsCase{"WidePen", 1.0, QImage::Format_ARGB32_Premultiplied, QColor(255, 255, 0), 3.0},
        BarsCase{"WidePenRatioTwo", 2.0, QImage::Format_RGB32, Translucent, 2.5},
        BarsCase{"Aliased", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent, 1.0, false},
        BarsCase{"Gaps", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent, 1.0, true, true},
        BarsCase{"GapsRatioTwoRgb32", 2.0, QImage::Format_RGB32, QColor(255, 255, 0), 1.0, true, true},
        BarsCase{"FarAndNotFinite", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent, 1.0, true, false, true},
        // Bars running into the image's last columns and rows, and a clip whose left edge cuts a
        // group of four columns.
        BarsCase{"WholeImage", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent, 1.0, true, false, true,
            QRect(-Shift, QSize(200, 200))},
        BarsCase{"ClipCutsAGroup", 1.0, QImage::Format_RGB32, QColor(255, 255, 0), 1.0, true, false, false,
            QRect(15, 9, 140, 170)}),
    [](const ::testing::TestParamInfo<BarsCase>& p) { return p.param.name; });

class LinesOverBars : public ::testing::TestWithParam<BarsCase> {};

TEST_P(LinesOverBars, WriteTheBytesOfTheLineBlendedEverywhere)
{
    BarsCase c = GetParam();
    c.line = true;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const Polyline line = denseBars(c, seed);
        ASSERT_EQ(stroked(c, {&line}), barsThenLine(c, line)) << "seed " << seed;
    }
}

// A pen of 0.5 is one device pixel wide at ratio 2.
INSTANTIATE_TEST_SUITE_P(Lines, LinesOverBars,
    ::testing::Values(BarsCase{"Opaque"}, BarsCase{"Translucent", 1.0, QImage::Format_ARGB32_Premultiplied, Translucent},
        BarsCase{"OpaqueUnsteady", 1.0, QImage::Format_ARGB32_Premultiplied, Unsteady},
        BarsCase{"Rgb32", 1.0, QImage::Format_RGB32},
        BarsCase{"RatioTwo", 2.0, QImage::Format_ARGB32_Premultiplied, QColor(255, 255, 0), 0.5},
        BarsCase{"RatioTwoTranslucent", 2.0, QImage::Format_RGB32, Translucent, 0.5},
        BarsCase{"PenTwo", 1.0, QImage::Format_ARGB32_Premultiplied, QColor(255, 255, 0), 2.0},
        BarsCase{"PenTwoRatioTwo", 2.0, QImage::Format_RGB32, QColor(255, 255, 0), 1.0},
        BarsCase{"Gaps", 1.0, QImage::Format_ARGB32_Premultiplied, QColor(255, 255, 0), 1.0, true, true},
        BarsCase{"WholeImage", 1.0, QImage::Format_RGB32, QColor(255, 255, 0), 1.0, true, false, false,
            QRect(-Shift, QSize(200, 200))},
        BarsCase{"ClipCutsTheColumns", 1.0, QImage::Format_RGB32, QColor(255, 255, 0), 1.0, true, false, false,
            QRect(15, 40, 140, 100)}),
    [](const ::testing::TestParamInfo<BarsCase>& p) { return p.param.name; });

} // namespace
