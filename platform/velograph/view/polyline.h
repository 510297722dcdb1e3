#pragma once
// A line through points, in pieces: a gap in the data (a value that is not a finite number)
// ends one piece and the next finite value starts another.

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <vector>

namespace velograph::view {

struct Polyline {
    std::vector<QPointF> points;      // all pieces, one after another
    std::vector<std::size_t> starts;  // index in `points` where each piece begins
    // Columns drawn solid: where an antialiased line through many points would fill them.
    std::vector<QRectF> bars;
    // For each bar, when known: the vertical extents of the points in its left and right halves
    // (as rectangles of the bar's width), which spill into the neighbouring columns.
    struct Sides {
        double leftTop, leftBottom, rightTop, rightBottom;
    };
    std::vector<Sides> sides;

    // Piece starts (indices in `points`) where a fill goes on from the piece before: gaps inside
    // a dense column break the line, but are far too narrow to show in a fill.
    std::vector<std::size_t> fillJoins;

    void clear()
    {
        points.clear();
        starts.clear();
        fillJoins.clear();
        bars.clear();
        sides.clear();
    }
    void addBar(const QRectF& r) { bars.push_back(r); }
    void addBar(const QRectF& r, const Sides& s)
    {
        // Bars added without sides spill over their whole height.
        while (sides.size() < bars.size()) {
            const QRectF& o = bars[sides.size()];
            sides.push_back(Sides{o.top(), o.bottom(), o.top(), o.bottom()});
        }
        bars.push_back(r);
        sides.push_back(s);
    }
    // Starts a new piece at the next point added.
    void breakLine()
    {
        if (!fillJoins.empty() && fillJoins.back() == points.size())
            fillJoins.pop_back();
        if (starts.empty() || starts.back() != points.size())
            starts.push_back(points.size());
    }
    // Breaks the line but not its fill.
    void breakStroke()
    {
        if (starts.empty() || starts.back() == points.size())
            return breakLine();
        starts.push_back(points.size());
        fillJoins.push_back(points.size());
    }
    void add(QPointF p)
    {
        if (starts.empty())
            starts.push_back(0);
        points.push_back(p);
    }
    std::size_t pieceCount() const { return starts.size(); }
    std::size_t pieceBegin(std::size_t k) const { return starts[k]; }
    std::size_t pieceEnd(std::size_t k) const { return k + 1 < starts.size() ? starts[k + 1] : points.size(); }
};

// Keeps the parts of `in` that lie inside `box`, cutting segments at its edges, so that points
// millions of pixels away never reach the rasterizer while the visible slopes stay true.
void clipPolyline(const Polyline& in, const QRectF& box, Polyline& out);

// True when every point lies within `box`.
bool insideBox(const Polyline& line, const QRectF& box);

} // namespace velograph::view
