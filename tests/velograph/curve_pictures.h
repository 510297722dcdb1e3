#pragma once
// Pictures of a curve's line for the decimation tests: the line worked out from the pyramid (or,
// given none, from every point) stroked in yellow on black, and how much two pictures differ.

#include "velograph/view/decimate.h"
#include "velograph/view/min_max_pyramid.h"
#include "velograph/view/paint_scratch.h"
#include "velograph/view/raster_target.h"
#include "velograph/view/stroke_polyline.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace velograph::view::pictures {

// Strokes the line of `s` on maps `x` and `y` across the whole of `image` (logical pixels).
inline void strokeCurveLine(QImage& image, const CurvePoints& s, const MinMaxPyramid* pyramid, const ScaleMap& x,
    const ScaleMap& y, bool antialias)
{
    const QRectF area(QPointF(0, 0), image.deviceIndependentSize());
    Polyline line;
    curveLine(s, pyramid, x, y, area.left(), area.right(), image.devicePixelRatio(), antialias, line);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setClipRect(area);
    p.setPen(QPen(QColor(255, 255, 0), 1.0));
    StrokeScratch scratch;
    strokePolyline(p, line, RasterTarget::of(p), scratch);
}

// The share of pixels that differ by more than `tolerance` in some channel (32-bit pictures).
inline double differingFraction(const QImage& a, const QImage& b, int tolerance = 0)
{
    std::size_t differ = 0;
    for (int row = 0; row < a.height(); ++row) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(row));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(row));
        for (int col = 0; col < a.width(); ++col) {
            const int d = std::max({std::abs(qRed(pa[col]) - qRed(pb[col])), std::abs(qGreen(pa[col]) - qGreen(pb[col])),
                std::abs(qBlue(pa[col]) - qBlue(pb[col]))});
            differ += d > tolerance;
        }
    }
    return double(differ) / (double(a.width()) * a.height());
}

} // namespace velograph::view::pictures
