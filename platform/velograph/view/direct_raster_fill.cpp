#include "direct_raster.h"
#include "line_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace velograph::view {

namespace {
// The raster engine takes a fill's corners to 1/64 pixel before it rasterizes them.
constexpr double Grid = 64.0;

// One edge's part inside one pixel column, device pixels, x rising; `sign` is the edge's
// direction along x.
struct Piece {
    int column;
    float sign;
    double x0, y0, x1, y1;
};

// What a fill reuses from polygon to polygon on its thread: the pieces, sorted by column, and one
// column's rows. By Green's theorem the area of the polygon inside a pixel is the sum over its
// edges of the area between each edge and the pixel's bottom: an edge adds only to the pixels of
// its own columns, and the pixels below it in each (its cover).
struct FillScratch {
    std::vector<Piece> pieces;
    std::vector<Piece> sorted;
    std::vector<std::uint32_t> starts;  // per column of the clip, where its pieces begin in `sorted`
    // Per row of the clip (and one beyond): each row's share minus the row's above, so that the
    // rows below an edge take its cover from one entry.
    std::vector<double> steps;
};

thread_local FillScratch scratch;

// Held within reach of any image, so that slopes and areas stay finite; a polygon cut to the box
// around the plot (see clipPolygon) never comes near.
double onGrid(double v)
{
    return std::floor(std::clamp(v, -1e12, 1e12) * Grid + 0.5) / Grid;
}

// Adds a piece (x rising by `width`, signed, across rows from `ya` to `yb`, relative to the
// clip's top row) to the rows' steps; `rows` is the clip's height. Returns the rows touched,
// first and end.
std::pair<int, int> addPiece(std::vector<double>& steps, int rows, double width, double ya, double yb)
{
    if (ya > yb)
        std::swap(ya, yb);
    const double height = yb - ya;
    // Above the clip the piece covers every row of the column; below it, none.
    if (yb <= 0.0) {
        steps[0] += width;
        return {0, 1};
    }
    if (ya >= rows)
        return {rows, rows};
    if (height < 1e-9) {
        const int r = int(ya);
        const double f = ya - r;
        steps[std::size_t(r)] += width * (1.0 - f);
        steps[std::size_t(r) + 1] += width * f;
        return {r, r + 2};
    }
    const double perRow = width / height;
    if (ya < 0.0) {
        steps[0] += perRow * -ya;
        ya = 0.0;
    }
    yb = std::min(yb, double(rows));
    const int first = int(ya);
    const int end = std::max(first + 1, int(std::ceil(yb)));
    for (int r = first; r < end; ++r) {
        const double a = std::max(ya, double(r));
        const double b = std::min(yb, double(r + 1));
        const double w = perRow * (b - a);
        const double mid = 0.5 * (a + b) - r;
        steps[std::size_t(r)] += w * (1.0 - mid);
        steps[std::size_t(r) + 1] += w * mid;
    }
    return {first, end + 1};
}

// A signed share of a pixel as the engine's coverage, in steps of 1/256 folded odd-even: the
// engine's cells hold the area with the opposite sign, rounded down before the size is taken.
unsigned coverageOf(double share)
{
    int c = int(std::floor(-share * 256.0));
    c = c < 0 ? -c : c;
    c &= 511;
    if (c > 256)
        c = 512 - c;
    return unsigned(std::min(c, 255));
}
} // namespace

void DirectRaster::fillPolygon(const QPointF* points, std::size_t count, const LineInk& ink) const
{
    if (count < 3 || qAlpha(ink.colour()) == 0 || clip_.isEmpty())
        return;
    const int left = clip_.left();
    const int columns = clip_.width();
    const int rows = clip_.height();
    const double top = clip_.top();
    FillScratch& s = scratch;
    s.pieces.clear();

    auto device = [&](const QPointF& p) { return QPointF(onGrid(p.x() * scale_ + dx_), onGrid(p.y() * scale_ + dy_) - top); };
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return;
    }
    QPointF a = device(points[count - 1]);
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF b = device(points[i]);
        QPointF from = a;
        QPointF to = b;
        a = b;
        if (from.x() == to.x())
            continue;
        const float sign = from.x() < to.x() ? 1.0f : -1.0f;
        if (sign < 0)
            std::swap(from, to);
        const double x0 = std::max(from.x(), double(left));
        const double x1 = std::min(to.x(), double(left + columns));
        if (!(x0 < x1))
            continue;
        const double slope = (to.y() - from.y()) / (to.x() - from.x());
        auto yAt = [&](double x) { return from.y() + (x - from.x()) * slope; };
        const int c0 = int(std::floor(x0));
        const int c1 = int(std::ceil(x1));
        double xa = x0;
        double ya = yAt(x0);
        for (int c = c0; c < c1; ++c) {
            const double xb = std::min(x1, double(c + 1));
            const double yb = c + 1 >= c1 ? yAt(x1) : yAt(xb);
            if (xb > xa)
                s.pieces.push_back(Piece{c - left, sign, xa, ya, xb, yb});
            xa = xb;
            ya = yb;
        }
    }
    if (s.pieces.empty())
        return;

    // The pieces by column, in the order they came.
    s.starts.assign(std::size_t(columns) + 1, 0);
    for (const Piece& p : s.pieces)
        ++s.starts[std::size_t(p.column) + 1];
    for (int c = 0; c < columns; ++c)
        s.starts[std::size_t(c) + 1] += s.starts[std::size_t(c)];
    s.sorted.resize(s.pieces.size());
    {
        std::vector<std::uint32_t>& next = s.starts;
        for (const Piece& p : s.pieces)
            s.sorted[next[std::size_t(p.column)]++] = p;
        // `next` now holds each column's end, which is the next column's start.
        for (int c = columns; c > 0; --c)
            next[std::size_t(c)] = next[std::size_t(c) - 1];
        next[0] = 0;
    }

    s.steps.assign(std::size_t(rows) + 2, 0.0);
    for (int c = 0; c < columns; ++c) {
        const std::uint32_t from = s.starts[std::size_t(c)];
        const std::uint32_t end = s.starts[std::size_t(c) + 1];
        if (from == end)
            continue;
        int first = rows;
        int last = 0;
        for (std::uint32_t k = from; k < end; ++k) {
            const Piece& p = s.sorted[k];
            const auto [r0, r1] = addPiece(s.steps, rows, p.sign * (p.x1 - p.x0), p.y0, p.y1);
            first = std::min(first, r0);
            last = std::max(last, r1);
        }
        QRgb* pixel = bits_ + qsizetype(clip_.top() + first) * stride_ + left + c;
        double share = 0.0;
        const int shown = std::min(last, rows);
        // Rows that no edge crosses keep the coverage of the row above: inside the shape the
        // run down to the next edge costs only its blends.
        for (int r = first; r < shown;) {
            share += s.steps[std::size_t(r)];
            s.steps[std::size_t(r)] = 0.0;
            int run = r + 1;
            while (run < shown && s.steps[std::size_t(run)] == 0.0)
                ++run;
            const unsigned coverage = coverageOf(share);
            const QRgb shade = ink.shade[coverage];
            const unsigned keep = ink.keep[coverage];
            if (coverage != 0 && keep == 0) {
                for (; r < run; ++r, pixel += stride_)
                    *pixel = shade;
            } else if (coverage != 0) {
                for (; r < run; ++r, pixel += stride_)
                    *pixel = shade + byteMul(*pixel, keep);
            } else {
                pixel += qsizetype(run - r) * stride_;
                r = run;
            }
        }
        for (int r = std::max(shown, first); r < std::min(last, rows + 2); ++r)
            s.steps[std::size_t(r)] = 0.0;
    }
}

} // namespace velograph::view
