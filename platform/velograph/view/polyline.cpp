#include "polyline.h"

#include <QPainter>
#include <QRectF>

namespace velograph::view {

namespace {
// Liang-Barsky: the parameter range [t0, t1] of p + t·(q − p) inside the box, or false.
bool clipSegment(QPointF p, QPointF q, const QRectF& box, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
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
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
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
    return true;
}

void clipPolyline(const Polyline& in, const QRectF& box, Polyline& out)
{
    out.clear();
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
            if (!clipSegment(p, q, box, t0, t1)) {
                if (open)
                    out.breakLine();
                open = false;
                continue;
            }
            const QPointF a = p + (q - p) * t0;
            const QPointF b = p + (q - p) * t1;
            if (!open || t0 > 0.0) {
                out.breakLine();
                out.add(a);
            }
            out.add(b);
            open = t1 >= 1.0;
            if (!open)
                out.breakLine();
        }
    }
}

void strokePolyline(QPainter& painter, const Polyline& line)
{
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t begin = line.pieceBegin(k);
        const std::size_t end = line.pieceEnd(k);
        if (end - begin >= 2)
            painter.drawPolyline(line.points.data() + begin, int(end - begin));
    }
}

} // namespace velograph::view
