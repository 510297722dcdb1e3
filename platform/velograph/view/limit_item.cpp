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
#include <iterator>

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

// The limit's value at x, as valueAt finds it in its points, from its data without a copy.
double dataValueAt(const model::Limit& limit, double x)
{
    const model::CurveData& d = limit.data();
    std::size_t lo = 0;
    std::size_t hi = d.pointCount();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (d.x(mid) < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    const double offset = limit.offset();
    if (lo == 0)
        return d.y(0) + offset;
    if (lo == d.pointCount())
        return d.y(lo - 1) + offset;
    const double ax = d.x(lo - 1);
    const double bx = d.x(lo);
    const double ay = d.y(lo - 1) + offset;
    const double by = d.y(lo) + offset;
    if (bx == ax)
        return by;
    return ay + (by - ay) * (x - ax) / (bx - ax);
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

bool reducible(const model::Limit& limit)
{
    return limit.data().uniformX() || limit.data().xNeverFalls();
}

void limitPixels(const model::Limit& limit, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y, QRectF area,
    double pixelRatio, bool antialiased, Polyline& out)
{
    out.clear();
    if (reducible(limit)) {
        // With the offset taken into the map. The limit's data holds no gaps: where the
        // reduction breaks the line beside a dense column, it goes on as one.
        const ScaleMap shifted(y.v0() - limit.offset(), y.v1() - limit.offset(), y.p0(), y.p1());
        curvePixels(limit.data(), pyramid, x, shifted, area, pixelRatio, antialiased, 1.0, out);
        if (!out.points.empty())
            out.starts.assign(1, 0);
        out.fillJoins.clear();
        return;
    }
    for (const QPointF& p : limitPoints(limit))
        out.add(toPixels(p, x, y));
}

const Polyline& LimitLines::of(const model::Limit& limit, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y,
    QRectF area, double pixelRatio, bool antialiased)
{
    const auto [it, fresh] = lines_.try_emplace(&limit);
    if (fresh)
        limitPixels(limit, pyramid, x, y, area, pixelRatio, antialiased, it->second);
    return it->second;
}

LimitItem::LimitItem(const model::Limit& limit, QColor color, bool dashed, LimitNames* names, bool antialiased,
    const RasterTarget& target, StrokeScratch& scratch, const MinMaxPyramid* pyramid, LimitLines* lines)
    : limit_(limit), color_(color), names_(names), dashed_(dashed), antialiased_(antialiased), target_(target),
      scratch_(scratch), pyramid_(pyramid), lines_(lines)
{
}

void LimitItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    LimitLines own;
    const Polyline& all = (lines_ ? *lines_ : own).of(limit_, pyramid_, x, y, area, target_.pixelRatio, antialiased_);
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

BandItem::BandItem(const model::Limit& upper, const model::Limit& lower, QColor fill, bool antialiased,
    const RasterTarget& target, BandPictures* pictures, const MinMaxPyramid* upperPyramid, const MinMaxPyramid* lowerPyramid,
    LimitLines* lines)
    : upper_(upper), lower_(lower), fill_(fill), antialiased_(antialiased), target_(target), pictures_(pictures),
      upperPyramid_(upperPyramid), lowerPyramid_(lowerPyramid), lines_(lines)
{
}

void BandItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const QPolygonF polygon = reducible(upper_) && reducible(lower_) && x.factor() > 0 ? reducedOutline(x, y, area) : outline(x, y);
    if (polygon.isEmpty())
        return;
    const QPolygonF clipped = clipPolygon(polygon, safeBox(area));
    if (pictures_)
        pictures_->draw(painter, target_, &upper_, clipped, area, fill_, antialiased_);
    else
        fillBand(painter, target_, clipped, area, fill_, antialiased_);
}

QPolygonF BandItem::outline(const ScaleMap& x, const ScaleMap& y) const
{
    const std::vector<QPointF> up = limitPoints(upper_);
    const std::vector<QPointF> low = limitPoints(lower_);
    if (up.empty() || low.empty())
        return {};
    const double from = std::max(up.front().x(), low.front().x());
    const double to = std::min(up.back().x(), low.back().x());
    if (!(from < to))
        return {};
    QPolygonF polygon;
    for (const QPointF& p : slice(up, from, to))
        polygon << toPixels(p, x, y);
    const std::vector<QPointF> lowPart = slice(low, from, to);
    for (auto it = lowPart.rbegin(); it != lowPart.rend(); ++it)
        polygon << toPixels(*it, x, y);
    return polygon;
}

QPolygonF BandItem::reducedOutline(const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const model::CurveData& u = upper_.data();
    const model::CurveData& l = lower_.data();
    if (u.pointCount() == 0 || l.pointCount() == 0)
        return {};
    const double from = std::max(u.x(0), l.x(0));
    const double to = std::min(u.x(u.pointCount() - 1), l.x(l.pointCount() - 1));
    if (!(from < to))
        return {};
    const double left = x.toPixel(from);
    const double right = x.toPixel(to);
    LimitLines own;
    LimitLines& lines = lines_ ? *lines_ : own;
    const Polyline& up = lines.of(upper_, upperPyramid_, x, y, area, target_.pixelRatio, antialiased_);
    const Polyline& low = lines.of(lower_, lowerPyramid_, x, y, area, target_.pixelRatio, antialiased_);
    auto inside = [&](const QPointF& p) { return p.x() > left && p.x() < right; };
    QPolygonF polygon;
    polygon << QPointF(left, y.toPixel(dataValueAt(upper_, from)));
    std::copy_if(up.points.begin(), up.points.end(), std::back_inserter(polygon), inside);
    polygon << QPointF(right, y.toPixel(dataValueAt(upper_, to))) << QPointF(right, y.toPixel(dataValueAt(lower_, to)));
    std::copy_if(low.points.rbegin(), low.points.rend(), std::back_inserter(polygon), inside);
    polygon << QPointF(left, y.toPixel(dataValueAt(lower_, from)));
    return polygon;
}

} // namespace velograph::view
