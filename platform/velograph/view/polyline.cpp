#include "polyline.h"

#include <QRectF>

#include <algorithm>

namespace velograph::view {

namespace {
// Liang-Barsky: the parameter range [t0, t1] of p + t·(q − p) inside the box, or false; e0 and
// e1 say which edge cut the segment at each end (-1 where it was not cut).
bool clipSegment(QPointF p, QPointF q, const QRectF& box, double& t0, double& t1, int& e0, int& e1)
{
    t0 = 0.0;
    t1 = 1.0;
    e0 = e1 = -1;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double ps[4] = {-dx, dx, -dy, dy};
    const double qs[4] = {p.x() - box.left(), box.right() - p.x(), p.y() - box.top(), box.bottom() - p.y()};
    for (int k = 0; k < 4; ++k) {
        if (ps[k] == 0.0) {
            if (qs[k] < 0.0)
                return false;
            continue;
        }
        const double t = qs[k] / ps[k];
        if (ps[k] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0) {
                t0 = t;
                e0 = k;
            }
        } else {
            if (t < t0)
                return false;
            if (t < t1) {
                t1 = t;
                e1 = k;
            }
        }
    }
    return true;
}

// Where the segment meets edge k (0 left, 1 right, 2 top, 3 bottom), or an end for -1. Taken
// from the edge's own coordinate and the slope, never as p + t·(q − p): for points millions of
// pixels away that loses every digit that matters.
QPointF cutAt(QPointF p, QPointF q, int edge, bool atStart, const QRectF& box)
{
    if (edge < 0)
        return atStart ? p : q;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    QPointF r;
    if (edge < 2) {
        const double x = edge == 0 ? box.left() : box.right();
        r = QPointF(x, p.y() + (x - p.x()) * (dy / dx));
    } else {
        const double y = edge == 2 ? box.top() : box.bottom();
        r = QPointF(p.x() + (y - p.y()) * (dx / dy), y);
    }
    return QPointF(std::clamp(r.x(), box.left(), box.right()), std::clamp(r.y(), box.top(), box.bottom()));
}

bool inside(QPointF p, const QRectF& box)
{
    return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom();
}
} // namespace

bool insideBox(const Polyline& line, const QRectF& box)
{
    for (const QPointF& p : line.points)
        if (!inside(p, box))
            return false;
    for (const QRectF& r : line.bars)
        if (r.top() < box.top() || r.bottom() > box.bottom())
            return false;
    return true;
}

void clipPolyline(const Polyline& in, const QRectF& box, Polyline& out)
{
    out.clear();
    for (std::size_t k = 0; k < in.bars.size(); ++k) {
        const QRectF kept = in.bars[k].intersected(box);
        if (kept.isEmpty())
            continue;
        if (k < in.sides.size()) {
            auto clamp = [&](double v) { return std::clamp(v, box.top(), box.bottom()); };
            const Polyline::Sides& s = in.sides[k];
            out.addBar(kept, Polyline::Sides{clamp(s.leftTop), clamp(s.leftBottom), clamp(s.rightTop), clamp(s.rightBottom)});
        } else {
            out.addBar(kept);
        }
    }
    for (std::size_t k = 0; k < in.pieceCount(); ++k) {
        const std::size_t begin = in.pieceBegin(k);
        const std::size_t end = in.pieceEnd(k);
        out.breakLine();
        if (end - begin == 1 && inside(in.points[begin], box))
            out.add(in.points[begin]);
        bool open = false;  // the last point added ends the segment before this one
        for (std::size_t i = begin + 1; i < end; ++i) {
            const QPointF p = in.points[i - 1];
            const QPointF q = in.points[i];
            double t0 = 0.0;
            double t1 = 1.0;
            int e0 = -1;
            int e1 = -1;
            if (!clipSegment(p, q, box, t0, t1, e0, e1)) {
                if (open)
                    out.breakLine();
                open = false;
                continue;
            }
            const QPointF a = cutAt(p, q, e0, true, box);
            const QPointF b = cutAt(p, q, e1, false, box);
            if (!open || e0 >= 0) {
                out.breakLine();
                out.add(a);
            }
            out.add(b);
            open = e1 < 0;
            if (!open)
                out.breakLine();
        }
    }
}

} // namespace velograph::view
