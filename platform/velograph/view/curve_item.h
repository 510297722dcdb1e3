#pragma once
// A curve as drawn: its line in one of the modes, the fill down to y = 0 when it has one. Curves
// with more points than the plot has pixel columns are drawn from their min/max pyramid. What it
// draws is worked out in curve_shapes.h; this strokes and fills it.

#include "drawable.h"
#include "raster_target.h"
#include "min_max_pyramid.h"

#include "velograph/model/curve_data.h"

#include <QColor>

namespace velograph::view {

struct PaintScratch;

class CurveItem final : public Drawable {
public:
    // `pyramid` belongs to `data` as it is now, or is null (every point is then drawn). `target`
    // is the paint's; `scratch` is reused from curve to curve.
    CurveItem(const model::CurveData& data, QColor color, const MinMaxPyramid* pyramid, bool antialiased,
        const RasterTarget& target, PaintScratch& scratch);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

    // Pen width of the line, logical pixels; 1 by default.
    void setPenWidth(double width) { penWidth_ = width; }

private:
    void fill(QPainter& painter, const ScaleMap& y, QRectF box) const;
    void strokeLine(QPainter& painter, double zero, QRectF area) const;
    void markPoints(QPainter& painter, QRectF area, bool withLine) const;

    const model::CurveData& data_;
    QColor color_;
    const MinMaxPyramid* pyramid_;
    double penWidth_ = 1.0;
    bool antialiased_;
    RasterTarget target_;
    PaintScratch& scratch_;
};

} // namespace velograph::view
