#pragma once
// Filled shapes in one colour (a curve's fill to zero, a limit's forbidden side, a tolerance
// band) through the painter's clip: written straight into the image column by column where the
// paint's target lets thin lines be written so and the fill is antialiased, else filled by the
// painter. The direct fill costs the pixels it fills; the painter's costs tens of milliseconds
// for a plot-wide polygon and seconds for one of a million zigzag edges.

#include "direct_raster.h"

#include <QColor>
#include <QPolygonF>

#include <optional>

class QPainter;

namespace velograph::view {

class LineInk;
class RasterTarget;

class ShapeFill {
public:
    // Fills in `colour` through `painter`'s pen, brush and clip as they are now (the clip must
    // be set first); `ink` (the colour's tables) is reused from fill to fill. Leaves the painter
    // without pen and brush.
    ShapeFill(QPainter& painter, const RasterTarget& target, QColor colour, bool antialiased, LineInk& ink);
    ~ShapeFill();
    ShapeFill(const ShapeFill&) = delete;
    ShapeFill& operator=(const ShapeFill&) = delete;

    // Fills `polygon` (logical pixels, odd-even).
    void fill(const QPolygonF& polygon) const;

private:
    QPainter& painter_;
    std::optional<DirectRaster> direct_;
    const LineInk& ink_;
};

} // namespace velograph::view
