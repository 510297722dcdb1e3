#include "polygon_clip.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velograph::view {

namespace {
constexpr double Top = std::numeric_limits<double>::max();

// One side of the box: the coordinate (x for left and right, y for top and bottom) and which
// side of it is inside.
struct Edge {
    bool vertical;  // x = at
    double at;
    bool keepAbove;  // inside where the coordinate is >= at
};

double along(QPointF p, const Edge& e)
{
    return e.vertical ? p.x() : p.y();
}

bool inside(QPointF p, const Edge& e)
{
    return e.keepAbove ? along(p, e) >= e.at : along(p, e) <= e.at;
}

// Where the segment from `in` (inside) to `out` (outside) crosses the edge. From the edge's
// own coordinate and the slope, taken of halves so that corners near the largest doubles
// neither overflow nor lose the digits that matter.
QPointF crossing(QPointF in, QPointF out, const Edge& e)
{
    if (e.vertical) {
        const double slope = (out.y() / 2 - in.y() / 2) / (out.x() / 2 - in.x() / 2);
        return {e.at, std::clamp(in.y() + (e.at - in.x()) * slope, -Top, Top)};
    }
    const double slope = (out.x() / 2 - in.x() / 2) / (out.y() / 2 - in.y() / 2);
    return {std::clamp(in.x() + (e.at - in.y()) * slope, -Top, Top), e.at};
}

// Sutherland-Hodgman, one edge.
void clipAgainst(const QPolygonF& in, const Edge& e, QPolygonF& out)
{
    out.clear();
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QPointF p = in[i];
        const QPointF q = in[(i + 1) % in.size()];
        const bool pIn = inside(p, e);
        const bool qIn = inside(q, e);
        if (pIn)
            out << p;
        if (pIn != qIn)
            out << (pIn ? crossing(p, q, e) : crossing(q, p, e));
    }
}
} // namespace

QPolygonF clipPolygon(const QPolygonF& polygon, const QRectF& box)
{
    const std::array<Edge, 4> edges{Edge{true, box.left(), true}, Edge{true, box.right(), false},
        Edge{false, box.top(), true}, Edge{false, box.bottom(), false}};
    QPolygonF a = polygon;
    QPolygonF b;
    for (const Edge& e : edges) {
        if (a.size() < 3)
            return {};
        clipAgainst(a, e, b);
        std::swap(a, b);
    }
    return a.size() < 3 ? QPolygonF() : a;
}

} // namespace velograph::view
