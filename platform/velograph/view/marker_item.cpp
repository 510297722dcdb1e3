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
// How far the outline reaches beyond the shape it surrounds, logical pixels.
constexpr double OutlineWidth = 1.0;
// How far the shaft reaches into the head, logical pixels.
constexpr double HeadOverlap = 0.5;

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

double markerRadius(model::MarkerStyle style)
{
    switch (style) {
    case model::MarkerStyle::None: return 0;
    case model::MarkerStyle::Dot: return DotSize / 2;
    default: return MarkerSize / 2;
    }
}

ArrowShape arrowShape(const model::Arrow& arrow, QPointF at, double rim, const ScaleMap& x, const ScaleMap& y)
{
    ArrowShape shape;
    const double angle = arrow.drawnAngle();
    const double length = std::abs(arrow.length() * x.factor());
    if (!std::isfinite(angle) || !std::isfinite(length))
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
    const double far = std::min(length, 1e5);
    // What shows beyond the marker's rim; half a pixel or less is not worth a stroke.
    const double shown = far - rim;
    if (shown <= 0.5)
        return shape;
    const auto along = [&](double d) { return QPointF(at.x() + dx * d, at.y() + dy * d); };
    shape.visible = true;
    if (arrow.direction() == model::ArrowDirection::None) {
        shape.shaft = QLineF(along(rim), along(far));
        return shape;
    }
    // The head never reaches back past the rim, so a short arrow is all head.
    const double head = std::min(std::clamp(ArrowHeadShare * shown, ArrowHeadMin, ArrowHeadMax), shown);
    const double half = head * ArrowHeadHalfWidth;
    const bool out = arrow.direction() == model::ArrowDirection::Out;
    const double tipAt = out ? far : rim;
    const double baseAt = out ? far - head : rim + head;
    const QPointF tip = along(tipAt);
    const QPointF base = along(baseAt);
    shape.head << tip << QPointF(base.x() - dy * half, base.y() + dx * half) << QPointF(base.x() + dy * half, base.y() - dx * half);
    // The shaft runs half a pixel into the head, so that no seam shows between them, but never
    // as far as the tip, whose point the shaft's width would blunt.
    const double joint = std::min(HeadOverlap, head / 2);
    shape.shaft = out ? QLineF(along(rim), along(baseAt + joint)) : QLineF(along(baseAt - joint), along(far));
    if (shape.shaft.length() < 1e-9)
        shape.shaft = QLineF();
    return shape;
}

MarkerItem::MarkerItem(const model::Marker& marker, QColor color, QColor plotArea)
    : marker_(marker), color_(color), plotArea_(plotArea)
{
}

void MarkerItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const QPointF exact(x.toPixel(marker_.x()), y.toPixel(marker_.y()));
    if (!std::isfinite(exact.x()) || !std::isfinite(exact.y()) || !safeBox(area).contains(exact))
        return;
    const QPointF at = pixelCentre(exact, pixelRatioOf(painter));
    const bool outline = contrastRatio(color_, plotArea_) < LowContrast;
    bool filled = false;
    const QPainterPath shape = markerPath(marker_.style(), at, filled);
    const ArrowShape arrow = arrowShape(marker_.arrow(), at, markerRadius(marker_.style()), x, y);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The outline goes under the marker and under its arrow, one pixel wider on each side; the
    // arrow then goes over the marker.
    if (outline) {
        QPen light(OutlineColor, 1.0 + 2 * OutlineWidth);
        light.setJoinStyle(Qt::MiterJoin);
        painter.setPen(light);
        painter.setBrush(filled ? QBrush(OutlineColor) : Qt::NoBrush);
        painter.drawPath(shape);
        if (arrow.visible) {
            painter.setPen(QPen(OutlineColor, ArrowPen + 2 * OutlineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(arrow.shaft);
            if (!arrow.head.isEmpty()) {
                // A mitred join keeps the outline's tip as pointed as the head's.
                QPen rim(OutlineColor, 2 * OutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                rim.setMiterLimit(4);
                painter.setPen(rim);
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
        if (!arrow.shaft.isNull())
            painter.drawLine(arrow.shaft);
        if (!arrow.head.isEmpty()) {
            // Filled without a pen: the tip ends exactly where the arrow does.
            painter.setPen(Qt::NoPen);
            painter.setBrush(color_);
            painter.drawPolygon(arrow.head);
        }
    }
    painter.restore();
}

} // namespace velograph::view
