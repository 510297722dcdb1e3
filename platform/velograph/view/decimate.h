#pragma once
// The line of a curve with evenly spaced x (x of point i is x0 + i·dx) as it is drawn into the
// plot area. Where several points fall into one device pixel column, the column is reduced to a
// few points from its min/max pyramid: its first and last, and its lowest and highest (aliased,
// with their neighbours; antialiased, as a solid bar from lowest to highest). The line then
// covers the pixels the line through every point covers, and a view costs in proportion to its
// columns, not to its points.

#include "min_max_pyramid.h"
#include "polyline.h"
#include "drawable.h"

#include <cstddef>
#include <span>

namespace velograph::view {

// A curve's points as the drawing reads them: y with evenly spaced x (x0 + i·dx), or with x of
// their own.
struct CurvePoints {
    double x0 = 0.0;
    double dx = 1.0;
    std::span<const double> y;
    // Explicit x instead of x0 + i·dx, never falling, as many as y; empty for even spacing. A
    // pixel column's points are then found by searching x.
    std::span<const double> xs = {};
    // The first x of each block of kernels::BlockSize values of the store that xs is the tail
    // of, xs[0] being its value xStartsOrigin, through which that search runs; empty when not
    // known, and xs is then searched whole.
    std::span<const double> xStarts = {};
    std::size_t xStartsOrigin = 0;
};

// The points of `samples` that the horizontal pixel range [left, right] shows, plus one on each
// side so that lines leave the area where they should, in pixels of `x` and `y`. `pixelRatio` is
// device pixels per logical pixel: columns are device columns. `antialiased` tells how the line
// will be drawn: antialiased, the many overlapping segments of a dense column fill it solid, which
// `out.bars` stands for. With `pyramid` null (or built on other values) every visible point is
// kept, which is what decimation is tested against. `penWidth` is the line's width in device
// pixels.
void curveLine(const CurvePoints& samples, const MinMaxPyramid* pyramid, const ScaleMap& x,
    const ScaleMap& y, double left, double right, double pixelRatio, bool antialiased, Polyline& out,
    double penWidth = 1.0);

} // namespace velograph::view
