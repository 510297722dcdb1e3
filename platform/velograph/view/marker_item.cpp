#include "marker_item.h"

#include "color_resolution.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Below this contrast ratio a marker gets its outline (pure blue on black is about 2.4).
constexpr double LowContrast = 3.0;
const QColor OutlineColor(0xC0, 0xC0, 0xC0);

QPainterPath markerPath(model::MarkerStyle style, QPointF c, bool& filled)
{
    using S = model::MarkerStyle;
    const double r = MarkerSize / 2;
    QPainterPath path;
    filled = false;
    auto polygon = [&](std::initializer_list<QPointF> pts) {
        QPolygonF p;
        for (QPointF q : pts)
            p << c + q;
        p << p.front();
        path.addPolygon(p);
    };
    switch (style) {
    case S::None: break;
    case S::Dot:
        path.addEllipse(c, DotSize / 2, DotSize / 2);
        filled = true;
        break;
    case S::Plus:
        path.moveTo(c + QPointF(-r, 0)); path.lineTo(c + QPointF(r, 0));
        path.moveTo(c + QPointF(0, -r)); path.lineTo(c + QPointF(0, r));
        break;
    case S::Cross:
        path.moveTo(c + QPointF(-r, -r)); path.lineTo(c + QPointF(r, r));
        path.moveTo(c + QPointF(-r, r)); path.lineTo(c + QPointF(r, -r));
        break;
    case S::Star:
        path.moveTo(c + QPointF(-r, 0)); path.lineTo(c + QPointF(r, 0));
        path.moveTo(c + QPointF(0, -r)); path.lineTo(c + QPointF(0, r));
        path.moveTo(c + QPointF(-r * 0.7, -r * 0.7)); path.lineTo(c + QPointF(r * 0.7, r * 0.7));
        path.moveTo(c + QPointF(-r * 0.7, r * 0.7)); path.lineTo(c + QPointF(r * 0.7, -r * 0.7));
        break;
    case S::Circle: path.addEllipse(c, r, r); break;
    case S::Square: path.addRect(QRectF(c.x() - r, c.y() - r, MarkerSize, MarkerSize)); break;
    case S::Diamond: polygon({{0, -r}, {r, 0}, {0, r}, {-r, 0}}); break;
    case S::TriangleUp: polygon({{0, -r}, {r, r}, {-r, r}}); break;
    case S::TriangleDown: polygon({{0, r}, {r, -r}, {-r, -r}}); break;
    case S::FilledSquare:
        path.addRect(QRectF(c.x() - r, c.y() - r, MarkerSize, MarkerSize));
        filled = true;
        break;
    case S::FilledDiamond:
        polygon({{0, -r}, {r, 0}, {0, r}, {-r, 0}});
        filled = true;
        break;
    case S::FilledCircle:
        path.addEllipse(c, r, r);
        filled = true;
        break;
    }
    return path;
}
} // namespace

ArrowShape arrowShape(const model::Arrow& arrow, QPointF at, const ScaleMap& x, const ScaleMap& y)
{
    ArrowShape shape;
    const double angle = arrow.drawnAngle();
    const double length = std::abs(arrow.length() * x.factor());
    if (!std::isfinite(angle) || !std::isfinite(length) || length < 0.5)
        return shape;
    // The data direction through both scales; y.factor() is negative, so +Y points up.
    double dx = std::cos(angle) * x.factor();
    double dy = std::sin(angle) * y.factor();
    const double norm = std::hypot(dx, dy);
    if (!(norm > 0) || !std::isfinite(norm))
        return shape;
    dx /= norm;
    dy /= norm;
    // Arrows longer than any screen are cut where they could never be seen anyway.
    const double drawn = std::min(length, 1e5);
    const QPointF far(at.x() + dx * drawn, at.y() + dy * drawn);
    shape.shaft = QLineF(at, far);
    shape.visible = true;
    if (arrow.direction() == model::ArrowDirection::None)
        return shape;
    const double head = std::clamp(ArrowHeadShare * drawn, ArrowHeadMin, ArrowHeadMax);
    const double half = head * 0.45;
    // Tip and the direction the head points in.
    const bool out = arrow.direction() == model::ArrowDirection::Out;
    const QPointF tip = out ? far : at;
    const double ux = out ? dx : -dx;
    const double uy = out ? dy : -dy;
    const QPointF base(tip.x() - ux * head, tip.y() - uy * head);
    shape.head << tip << QPointF(base.x() - uy * half, base.y() + ux * half)
               << QPointF(base.x() + uy * half, base.y() - ux * half);
    return shape;
}

MarkerItem::MarkerItem(const model::Marker& marker, QColor color, QColor plotArea)
    : marker_(marker), color_(color), plotArea_(plotArea)
{
}

void MarkerItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const QPointF at(x.toPixel(marker_.x()), y.toPixel(marker_.y()));
    if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !safeBox(area).contains(at))
        return;
    const bool outline = contrastRatio(color_, plotArea_) < LowContrast;
    bool filled = false;
    const QPainterPath shape = markerPath(marker_.style(), at, filled);
    const ArrowShape arrow = arrowShape(marker_.arrow(), at, x, y);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The outline goes under the marker and its arrow, one pixel wider on each side.
    if (outline) {
        QPen light(OutlineColor, 1.0 + 2.0);
        light.setJoinStyle(Qt::MiterJoin);
        painter.setPen(light);
        painter.setBrush(filled ? QBrush(OutlineColor) : Qt::NoBrush);
        painter.drawPath(shape);
        if (arrow.visible) {
            painter.setPen(QPen(OutlineColor, ArrowPen + 2.0, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(arrow.shaft);
            if (!arrow.head.isEmpty()) {
                painter.setBrush(OutlineColor);
                painter.drawPolygon(arrow.head);
            }
        }
    }
    painter.setPen(filled ? QPen(Qt::NoPen) : QPen(color_, 1.0));
    painter.setBrush(filled ? QBrush(color_) : Qt::NoBrush);
    painter.drawPath(shape);
    if (arrow.visible) {
        painter.setPen(QPen(color_, ArrowPen, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(arrow.shaft);
        if (!arrow.head.isEmpty()) {
            painter.setPen(QPen(color_, 1.0));
            painter.setBrush(color_);
            painter.drawPolygon(arrow.head);
        }
    }
    painter.restore();
}

} // namespace velograph::view
