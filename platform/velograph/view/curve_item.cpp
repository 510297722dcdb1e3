#include "curve_item.h"

#include "curve_shapes.h"
#include "paint_scratch.h"
#include "raster_target.h"
#include "shape_fill.h"
#include "stroke_polyline.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace velograph::view {

namespace {
// Size of the filled circle that marks each point in line-and-points mode, logical pixels.
constexpr double PointCircle = 5.0;
// Size of a point in points mode.
constexpr double PointDot = 3.0;
} // namespace

CurveItem::CurveItem(const model::CurveData& data, QColor color, const MinMaxPyramid* pyramid, bool antialiased,
    const RasterTarget& target, PaintScratch& scratch)
    : data_(data), color_(color), pyramid_(pyramid), antialiased_(antialiased), target_(target), scratch_(scratch)
{
}

void CurveItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    if (data_.pointCount() == 0)
        return;
    Polyline& line = scratch_.line;
    curvePixels(data_, pyramid_, x, y, area, target_.pixelRatio, antialiased_, penWidth_, line);
    const QRectF box = safeBox(area);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased_);
    if (data_.fillOutside())
        fill(painter, y, box);
    if (!insideBox(line, box)) {
        clipPolyline(line, box, scratch_.clipped);
        std::swap(line, scratch_.clipped);
    }
    QPen pen(color_, penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    strokeLine(painter, std::clamp(y.toPixel(0.0), box.top(), box.bottom()), area);
    painter.restore();
    scratch_.giveBackHuge();
}

void CurveItem::fill(QPainter& painter, const ScaleMap& y, QRectF box) const
{
    QColor fill = color_;
    fill.setAlpha(std::clamp(data_.fillOpacity(), 0, 255));
    const ShapeFill shapes(painter, target_, fill, antialiased_, scratch_.stroke.fillInk);
    fillPolygons(scratch_.line, y.toPixel(0.0), box, [&](const QPolygonF& polygon) { shapes.fill(polygon); });
}

void CurveItem::strokeLine(QPainter& painter, double zero, QRectF area) const
{
    const Polyline& line = scratch_.line;
    Polyline& shape = scratch_.shape;
    switch (data_.mode()) {
    case model::CurveMode::Line:
        strokePolyline(painter, line, target_, scratch_.stroke);
        break;
    case model::CurveMode::Steps:
        toSteps(line, shape);
        strokePolyline(painter, shape, target_, scratch_.stroke);
        break;
    case model::CurveMode::Sticks: {
        const std::vector<QLineF> all = sticks(line, zero);
        painter.drawLines(all.data(), int(all.size()));
        // A dense column's sticks fill it from zero to its farthest point.
        if (!line.bars.empty()) {
            stickBars(line, zero, shape);
            strokePolyline(painter, shape, target_, scratch_.stroke);
        }
        break;
    }
    case model::CurveMode::Points:
        if (!line.bars.empty()) {
            shape.clear();
            shape.bars = line.bars;
            shape.sides = line.sides;
            strokePolyline(painter, shape, target_, scratch_.stroke);
        }
        markPoints(painter, area, false);
        break;
    case model::CurveMode::LineAndPoints:
        strokePolyline(painter, line, target_, scratch_.stroke);
        markPoints(painter, area, true);
        break;
    }
}

void CurveItem::markPoints(QPainter& painter, QRectF area, bool withLine) const
{
    const double d = withLine ? PointCircle : PointDot;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QPointF& p : markCentres(scratch_.line, area, d)) {
        if (withLine)
            painter.drawEllipse(p, d / 2, d / 2);
        else
            painter.drawRect(QRectF(p.x() - d / 2, p.y() - d / 2, d, d));
    }
}

} // namespace velograph::view
