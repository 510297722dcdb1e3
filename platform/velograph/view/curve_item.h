#pragma once
// A curve as drawn: its line in one of the modes, the fill down to y = 0 when it has one. Curves
// with more points than the plot has pixel columns are drawn from their min/max pyramid.

#include "drawable.h"
#include "min_max_pyramid.h"
#include "polyline.h"

#include "velograph/model/curve_data.h"

#include <QColor>

namespace velograph::view {

class CurveItem final : public Drawable {
public:
    // `pyramid` belongs to `data` as it is now, or is null (every point is then drawn).
    CurveItem(const model::CurveData& data, QColor color, const MinMaxPyramid* pyramid, bool antialiased);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

    // Pen width of the line, logical pixels; 1 by default.
    void setPenWidth(double width) { penWidth_ = width; }
    // How its thin lines reach the pixels; straight into the image where they can by default.
    void setRasterizer(Rasterizer r) { rasterizer_ = r; }

private:
    const model::CurveData& data_;
    QColor color_;
    const MinMaxPyramid* pyramid_;
    double penWidth_ = 1.0;
    Rasterizer rasterizer_ = Rasterizer::Direct;
    bool antialiased_;
};

} // namespace velograph::view
