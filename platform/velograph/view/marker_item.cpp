#include "marker_item.h"

#include "color_resolution.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

bool needsOutline(const QColor& color, const QColor& plotArea)
{
    return contrastRatio(color, plotArea) < LowContrast;
}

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
double markerRadius(model::MarkerStyle style)
{
    switch (style) {
    case model::MarkerStyle::None: return 0;
    case model::MarkerStyle::Dot: return DotSize / 2;
    default: return MarkerSize / 2;
    }
}

QPolygonF arrowShape(const model::Arrow& arrow, QPointF at, double rim, const ScaleMap& x, const ScaleMap& y)
{
    const double angle = arrow.drawnAngle();
    const double length = std::abs(arrow.length() * x.factor());
    if (!std::isfinite(angle) || !std::isfinite(length))
        return {};
    // The data direction through both scales; y.factor() is negative, so +Y points up.
    double dx = std::cos(angle) * x.factor();
    double dy = std::sin(angle) * y.factor();
    const double norm = std::hypot(dx, dy);
    if (!(norm > 0) || !std::isfinite(norm))
        return {};
    const QPointF u(dx / norm, dy / norm);
    const QPointF n(-u.y(), u.x());
    // Arrows longer than any screen are cut where they could never be seen anyway.
    const double far = std::min(length, 1e5);
    // What shows beyond the marker's rim; half a pixel or less is not worth drawing.
    const double shown = far - rim;
    if (shown <= 0.5)
        return {};
    const auto point = [&](double along, double side) { return at + u * along + n * side; };
    const double shaft = ArrowPen / 2;
    if (arrow.direction() == model::ArrowDirection::None)
        return QPolygonF({point(rim, -shaft), point(far, -shaft), point(far, shaft), point(rim, shaft)});
    // The head never reaches back past the rim, so a short arrow is all head.
    const double head = std::min(std::clamp(ArrowHeadShare * shown, ArrowHeadMin, ArrowHeadMax), shown);
    const double half = std::max(head * ArrowHeadHalfWidth, shaft);
    if (arrow.direction() == model::ArrowDirection::Out) {
        const double base = far - head;
        return QPolygonF({point(rim, -shaft), point(base, -shaft), point(base, -half), point(far, 0), point(base, half),
            point(base, shaft), point(rim, shaft)});
    }
    const double base = rim + head;
    return QPolygonF({point(rim, 0), point(base, -half), point(base, -shaft), point(far, -shaft), point(far, shaft),
        point(base, shaft), point(base, half)});
}

QPolygonF grown(const QPolygonF& polygon, double by)
{
    const qsizetype count = polygon.size();
    if (count < 3)
        return polygon;
    // Outwards is to the left or to the right of each edge, as the polygon turns.
    double area = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % count];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double side = area > 0 ? 1 : -1;
    const auto normal = [&](const QPointF& a, const QPointF& b) {
        const QPointF d = b - a;
        // Screen-sized edges: no overflow to guard against, and hypot costs several times more.
        const double l = std::sqrt(d.x() * d.x() + d.y() * d.y());
        return l > 0 ? QPointF(d.y(), -d.x()) * (side / l) : QPointF();
    };
    constexpr double MiterLimit = 4;
    QPolygonF out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& previous = polygon[(i + count - 1) % count];
        const QPointF& here = polygon[i];
        const QPointF& next = polygon[(i + 1) % count];
        const QPointF n1 = normal(previous, here);
        const QPointF n2 = normal(here, next);
        const double c = 1 + QPointF::dotProduct(n1, n2);
        QPointF offset = c > 1e-9 ? (n1 + n2) / c : n1 + n2;
        const double reach = std::sqrt(offset.x() * offset.x() + offset.y() * offset.y());
        if (reach > MiterLimit)
            offset *= MiterLimit / reach;
        out << here + offset * by;
    }
    return out;
}

} // namespace velograph::view
