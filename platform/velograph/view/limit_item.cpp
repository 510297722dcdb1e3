#include "limit_item.h"

#include "curve_shapes.h"
#include "paint_scratch.h"
#include "polygon_clip.h"
#include "polyline.h"
#include "shape_fill.h"
#include "shown_text.h"
#include "stroke_polyline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
QPointF toPixels(QPointF p, const ScaleMap& x, const ScaleMap& y)
{
    return {x.toPixel(p.x()), y.toPixel(p.y())};
}

// The value of the polyline at x (linear between points; the first of a vertical edge).
double valueAt(const std::vector<QPointF>& points, double x)
{
    auto it = std::lower_bound(points.begin(), points.end(), x,
        [](const QPointF& p, double v) { return p.x() < v; });
    if (it == points.begin())
        return it->y();
    if (it == points.end())
        return points.back().y();
    const QPointF& b = *it;
    const QPointF& a = *(it - 1);
    if (b.x() == a.x())
        return b.y();
    return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// The part of the polyline over [from, to], with its values at both ends.
std::vector<QPointF> slice(const std::vector<QPointF>& points, double from, double to)
{
    std::vector<QPointF> out;
    out.emplace_back(from, valueAt(points, from));
    for (const QPointF& p : points)
        if (p.x() > from && p.x() < to)
            out.push_back(p);
    out.emplace_back(to, valueAt(points, to));
    return out;
}
} // namespace

std::vector<QPointF> limitPoints(const model::Limit& limit)
{
    const model::CurveData& d = limit.data();
    std::vector<QPointF> out;
    out.reserve(d.pointCount());
    for (std::size_t i = 0; i < d.pointCount(); ++i) {
        const double vx = d.x(i);
        const double vy = d.y(i) + limit.offset();
        if (std::isfinite(vx) && std::isfinite(vy))
            out.emplace_back(vx, vy);
    }
    return out;
}

LimitItem::LimitItem(const model::Limit& limit, QColor color, bool dashed, LimitNames* names, bool antialiased,
    const RasterTarget& target, StrokeScratch& scratch, const MinMaxPyramid* pyramid)
    : limit_(limit), color_(color), names_(names), dashed_(dashed), antialiased_(antialiased), target_(target),
      scratch_(scratch), pyramid_(pyramid)
{
}

void LimitItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    Polyline all;
    limitLine(x, y, area, all);
    if (all.points.empty())
        return;
    const QRectF box = safeBox(area);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased_);
    const bool upper = limit_.kind() == model::LimitKind::Upper;
    if (limit_.data().fillOutside() && all.points.size() >= 2) {
        // The forbidden side, from the line to the plot's edge.
        const double edge = upper ? box.top() : box.bottom();
        QPolygonF shade(qsizetype(all.points.size()) + 2);
        std::copy(all.points.begin(), all.points.end(), shade.begin());
        shade[shade.size() - 2] = QPointF(all.points.back().x(), edge);
        shade.back() = QPointF(all.points.front().x(), edge);
        QColor fill = color_;
        fill.setAlpha(std::clamp(limit_.data().fillOpacity(), 0, 255));
        const bool inside = insideBox(all, box);
        ShapeFill(painter, target_, fill, antialiased_, scratch_.fillInk).fill(inside ? shade : clipPolygon(shade, box));
    }
    Polyline clipped;
    clipPolyline(all, box, clipped);
    QPen pen(color_, 1.0);
    if (dashed_)
        pen.setDashPattern({4.0, 3.0});
    painter.setPen(pen);
    strokePolyline(painter, clipped, target_, scratch_);

    // The name goes where the line leaves the plot area or ends in it, placed with the others'.
    Polyline shown;
    clipPolyline(clipped, area, shown);
    if (names_ && limit_.showName() && !limit_.name().empty() && !shown.points.empty())
        names_->add(shownText(limit_.name()), shown.points.back(), upper, color_);
    painter.restore();
}

void LimitItem::limitLine(const ScaleMap& x, const ScaleMap& y, QRectF area, Polyline& out) const
{
    const model::CurveData& data = limit_.data();
    out.clear();
    if (data.uniformX() || data.xNeverFalls()) {
        // Reduced per pixel column as a curve's line is, from the pyramid when there is one,
        // with the offset taken into the map. A gap leaves no break: the line joins the points
        // on either side of it.
        const ScaleMap shifted(y.v0() - limit_.offset(), y.v1() - limit_.offset(), y.p0(), y.p1());
        curvePixels(data, pyramid_, x, shifted, area, target_.pixelRatio, antialiased_, 1.0, out);
        if (!out.points.empty())
            out.starts.assign(1, 0);
        out.fillJoins.clear();
        return;
    }
    for (const QPointF& p : limitPoints(limit_))
        out.add(toPixels(p, x, y));
}

BandItem::BandItem(const model::Limit& upper, const model::Limit& lower, QColor fill, bool antialiased,
    const RasterTarget& target, BandPictures* pictures)
    : upper_(upper), lower_(lower), fill_(fill), antialiased_(antialiased), target_(target), pictures_(pictures)
{
}

void BandItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const std::vector<QPointF> up = limitPoints(upper_);
    const std::vector<QPointF> low = limitPoints(lower_);
    if (up.empty() || low.empty())
        return;
    const double from = std::max(up.front().x(), low.front().x());
    const double to = std::min(up.back().x(), low.back().x());
    if (!(from < to))
        return;
    const QRectF box = safeBox(area);
    QPolygonF polygon;
    for (const QPointF& p : slice(up, from, to))
        polygon << toPixels(p, x, y);
    const std::vector<QPointF> lowPart = slice(low, from, to);
    for (auto it = lowPart.rbegin(); it != lowPart.rend(); ++it)
        polygon << toPixels(*it, x, y);
    const QPolygonF clipped = clipPolygon(polygon, box);
    if (pictures_)
        pictures_->draw(painter, target_, &upper_, clipped, area, fill_, antialiased_);
    else
        fillBand(painter, target_, clipped, area, fill_, antialiased_);
}

} // namespace velograph::view
