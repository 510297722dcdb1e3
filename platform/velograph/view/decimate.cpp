#include "decimate.h"

#include "velograph/kernels/block_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velograph::view {

namespace {

struct Line {
    const CurvePoints& s;
    const ScaleMap& x;
    const ScaleMap& y;
    double a;       // device pixel of point 0 (even spacing)
    double b;       // device pixels from one point to the next (even spacing; else on average)
    double ratio;   // device pixels per logical pixel
    Polyline& out;
    // Even x on a linear map: pixels are evenly spaced too, and found without mapping.
    bool even = s.xs.empty() && !x.logarithmic();

    double xOf(std::size_t i) const { return s.xs.empty() ? s.x0 + s.dx * double(i) : s.xs[i]; }
    // Device pixel of point i, and of x `v`.
    double px(std::size_t i) const { return even ? a + b * double(i) : pixelOf(xOf(i)); }
    double pixelOf(double v) const { return x.toPixel(v) * ratio; }
    double column(std::size_t i) const { return std::floor(px(i)); }
    // The index, as a fraction, of evenly spaced x that lies at device pixel p; NaN for
    // explicit x. A logarithmic map finds it through its inverse.
    double indexAt(double p) const
    {
        if (even)
            return (p - a) / b;
        return s.xs.empty() ? (x.toValue(p / ratio) - s.x0) / s.dx : std::numeric_limits<double>::quiet_NaN();
    }
    // Whether point i, of value v, is drawn: a value a logarithmic map cannot show is a gap.
    bool drawn(std::size_t i, double v) const { return y.shows(v) && (!x.logarithmic() || x.shows(xOf(i))); }

    void addPoint(std::size_t i, double v)
    {
        out.add(QPointF(px(i) / ratio, y.toPixel(v)));
    }

    // The first of points [i, j) whose device pixel `reached` holds for, which holds for every
    // point after it as well (x runs one way); j when none. It starts to hold at pixel `edge`:
    // even x says which point lies there, explicit x its average step, and the search begins at
    // that guess, which costs a step or two where it is good. Explicit x is searched through its
    // blocks' first values.
    template <class Reached>
    std::size_t firstWhere(std::size_t i, std::size_t j, double edge, Reached reached) const
    {
        if (i >= j)
            return j;
        const double at = s.xs.empty() ? indexAt(edge) : double(i) + (edge - px(i)) / b;
        const double guess = b > 0 ? std::ceil(at) : std::floor(at) + 1.0;
        const std::size_t g = guess >= double(i) ? (guess <= double(j) ? std::size_t(guess) : j) : i;
        if (!s.xs.empty())
            return kernels::firstReached(s.xs, s.xStarts, s.xStartsOrigin, i, j, g, [&](double v) { return reached(pixelOf(v)); });
        return kernels::firstIndexFrom(i, j, g, [&](std::size_t k) { return reached(px(k)); });
    }

    // The first point after i that lies in another column than c; at most end.
    std::size_t columnEnd(std::size_t i, std::size_t end, double c) const
    {
        // The line leaves column c where its pixel passes the column's far edge.
        return firstWhere(i + 1, end, b > 0 ? c + 1.0 : c, [&](double p) { return std::floor(p) != c; });
    }

    // The first of points [i, j) of column c, in index order, whose x rounds past the column's
    // middle; i when none does.
    std::size_t pastMiddle(std::size_t i, std::size_t j, double c) const
    {
        if (b == 0.0)
            return i;
        const double mid = c + 0.5;
        const std::size_t h = firstWhere(i, j, mid, [&](double p) { return b > 0 ? p >= mid : p < mid; });
        return h < j ? h : i;
    }

    void addRaw(std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i < last; ++i) {
            const double v = s.y[i];
            if (drawn(i, v))
                addPoint(i, v);
            else
                out.breakLine();
        }
    }
};

// The extent of two adjacent ranges together (without first indices).
MinMaxPyramid::Extent joined(const MinMaxPyramid::Extent& p, const MinMaxPyramid::Extent& q)
{
    if (!p.finite || !q.finite) {
        MinMaxPyramid::Extent e = p.finite ? p : q;
        e.hasGap = p.hasGap || q.hasGap;
        return e;
    }
    MinMaxPyramid::Extent e = p;
    e.min = std::min(p.min, q.min);
    e.max = std::max(p.max, q.max);
    e.hasGap = p.hasGap || q.hasGap;
    return e;
}

// The index range of `samples` that reaches into the device columns [left, right] · ratio, one
// point wider on each side; with explicit x, also the mean step over it, which stands for the
// even step: how dense it is, which way.
struct Visible {
    std::size_t first = 0;
    std::size_t last = 0;
    double b = 0.0;
};

Visible visibleRange(const CurvePoints& samples, const ScaleMap& x, double left, double right, double ratio, double a, double b)
{
    const std::size_t n = samples.y.size();
    Visible v{0, n - 1, b};
    if (!samples.xs.empty() || x.logarithmic()) {
        // The x range the columns show, found through the inverse map.
        const double v1 = x.toValue(left);
        const double v2 = x.toValue(right);
        if (!samples.xs.empty()) {
            const auto from = std::lower_bound(samples.xs.begin(), samples.xs.end(), std::min(v1, v2));
            const auto to = std::upper_bound(samples.xs.begin(), samples.xs.end(), std::max(v1, v2));
            v.first = std::size_t(std::max<std::ptrdiff_t>(0, from - samples.xs.begin() - 1));
            v.last = std::min(n - 1, std::size_t(to - samples.xs.begin()));
        } else if (samples.dx != 0.0) {
            const double i1 = (v1 - samples.x0) / samples.dx;
            const double i2 = (v2 - samples.x0) / samples.dx;
            v.first = std::size_t(std::clamp(std::floor(std::min(i1, i2)) - 1.0, 0.0, double(n - 1)));
            v.last = std::size_t(std::clamp(std::ceil(std::max(i1, i2)) + 1.0, 0.0, double(n - 1)));
        }
        const auto xOf = [&](std::size_t i) { return samples.xs.empty() ? samples.x0 + samples.dx * double(i) : samples.xs[i]; };
        const double span = (x.toPixel(xOf(v.last)) - x.toPixel(xOf(v.first))) * ratio;
        v.b = v.last > v.first ? span / double(v.last - v.first) : 0.0;
        if (v.b == 0.0 && v.last > v.first)
            v.b = x.factor() > 0 ? 1e-300 : -1e-300;  // all in one column
    } else if (b != 0.0) {
        const double i1 = (left * ratio - a) / b;
        const double i2 = (right * ratio - a) / b;
        const double lo = std::clamp(std::floor(std::min(i1, i2)) - 1.0, 0.0, double(n - 1));
        const double hi = std::clamp(std::ceil(std::max(i1, i2)) + 1.0, 0.0, double(n - 1));
        v.first = std::size_t(lo);
        v.last = std::size_t(hi);
    }
    return v;
}

// The columns of a line with a pyramid, each reduced to the few points (and bar) that draw it.
struct Columns {
    Line& line;
    const MinMaxPyramid& pyramid;
    bool antialiased;
    double penWidth;  // device pixels

    // Points [i, j), all in column c, as they are drawn.
    void add(std::size_t i, std::size_t j, double c)
    {
        if (j - i <= 4) {
            line.addRaw(i, j);
            return;
        }
        if (!antialiased) {
            const MinMaxPyramid::Extent e = pyramid.query(line.s.y, i, j, true);
            if (!e.finite)
                line.out.breakLine();
            else if (e.hasGap || hidden(i, j, e))
                line.addRaw(i, j);
            else
                addExtremes(i, j, c, e);
            return;
        }
        // Antialiased, the column is looked up in two halves, which the bar's spill needs;
        // split at a block boundary near the middle, each costs about half the whole. The
        // boundary is the pyramid's: its blocks begin at its origin's block, not at point 0.
        std::size_t h = line.pastMiddle(i, j, c);
        if (j - i >= 8 * MinMaxPyramid::BlockSize) {
            const std::size_t block = MinMaxPyramid::BlockSize;
            const std::size_t origin = pyramid.origin();
            const std::size_t boundary = (h + origin + block / 2) / block * block;
            h = std::clamp(boundary > origin ? boundary - origin : i + 1, i + 1, j - 1);
        }
        MinMaxPyramid::Extent early;
        MinMaxPyramid::Extent late;
        MinMaxPyramid::Extent e;
        if (h > i) {
            early = pyramid.query(line.s.y, i, h, false);
            late = pyramid.query(line.s.y, h, j, false);
            e = joined(early, late);
        } else {
            e = pyramid.query(line.s.y, i, j, false);
        }
        if (!e.finite)
            line.out.breakLine();
        else if (hidden(i, j, e))
            line.addRaw(i, j);
        else
            addBar(i, j, h, c, e, early, late);
    }

    // Whether some of points [i, j), of extent e, cannot be shown on a logarithmic map: such a
    // column is drawn point by point, with its gaps.
    bool hidden(std::size_t i, std::size_t j, const MinMaxPyramid::Extent& e) const
    {
        return (line.y.logarithmic() && !(e.min > 0)) || (line.x.logarithmic() && !(line.x.shows(line.xOf(i)) && line.x.shows(line.xOf(j - 1))));
    }

    // Antialiased, the line through every point fills a dense column solid from its lowest to
    // its highest point: a bar one device pixel wide does the same, and the ends keep the lines
    // to the neighbouring columns the data's own. A column with gaps is the same bar, from its
    // finite extremes: its pieces are too many and too short to leave a dense column open, and
    // the line breaks after its first point and before its last (either may itself be a gap,
    // and the line to it then breaks too).
    //
    // In a bar two device pixels tall or more, a thin line from the column's first point to its
    // last lies within the bar, and would only add to the neighbours what the bar's spill
    // already stands for: it is not drawn. A flatter column's line is what shows of it; a wider
    // pen's reaches out of the bar.
    void addBar(std::size_t i, std::size_t j, std::size_t h, double c, const MinMaxPyramid::Extent& e,
        const MinMaxPyramid::Extent& early, const MinMaxPyramid::Extent& late)
    {
        const ScaleMap& y = line.y;
        const double top = y.toPixel(e.max);
        const double bottom = y.toPixel(e.min);
        if (std::isfinite(line.s.y[i]))
            line.addPoint(i, line.s.y[i]);
        if (e.hasGap || (penWidth <= 1.0 && std::abs(bottom - top) * line.ratio >= 2.0))
            line.out.breakStroke();
        // The halves' own extents say how far the bar spills into each neighbour.
        const double barTop = std::min(top, bottom);
        const double barBottom = std::max(top, bottom);
        Polyline::Sides sides{barTop, barBottom, barTop, barBottom};
        if (h > i) {
            auto side = [&](const MinMaxPyramid::Extent& half, double& sideTop, double& sideBottom) {
                if (!half.finite)
                    return;
                sideTop = std::min(y.toPixel(half.max), y.toPixel(half.min));
                sideBottom = std::max(y.toPixel(half.max), y.toPixel(half.min));
            };
            // With x falling, the first points in index order are the right half.
            side(line.b > 0 ? early : late, sides.leftTop, sides.leftBottom);
            side(line.b > 0 ? late : early, sides.rightTop, sides.rightBottom);
        }
        line.out.addBar(QRectF(c / line.ratio, barTop, 1.0 / line.ratio, std::abs(bottom - top)), sides);
        if (std::isfinite(line.s.y[j - 1]))
            line.addPoint(j - 1, line.s.y[j - 1]);
    }

    // Aliased, the extremes with their neighbours, so that the line reaches and leaves each as
    // the data's own line does, and the ends, so that the lines to the neighbouring columns are
    // the data's own.
    //
    // And the first point past the column's middle. The aliased stroker draws a segment only
    // once it reaches a new pixel, and otherwise draws the next one from where the last drawn
    // segment ended: along a flat run of sub-pixel segments that is the first point past a
    // middle, where the rounded x changes, and a step out of the run starts there. With that
    // point kept, the reduced line's steps start from the same place.
    void addExtremes(std::size_t i, std::size_t j, double c, const MinMaxPyramid::Extent& e)
    {
        const std::size_t middle = line.pastMiddle(i, j, c);
        std::array<std::size_t, 9> idx{i, e.argMin, e.argMax, j - 1, e.argMin - (e.argMin > i),
            e.argMin + (e.argMin + 1 < j), e.argMax - (e.argMax > i), e.argMax + (e.argMax + 1 < j), middle};
        std::sort(idx.begin(), idx.end());
        for (std::size_t k = 0; k < idx.size(); ++k)
            if (k == 0 || idx[k] != idx[k - 1])
                line.addPoint(idx[k], line.s.y[idx[k]]);
    }
};

// Asks for the `lines` cache lines from `p` on. Only asked, never read: a read that misses holds
// up all work after it once the processor's window fills, and the large stores, on huge pages,
// seldom miss the translation that a prefetch needs.
void fetchAhead(const double* p, std::size_t lines)
{
    for (std::size_t k = 0; k < lines; ++k)
        __builtin_prefetch(p + 8 * k);
}

// The values read at the column ends, and the pyramid's nodes beside them, lie in memory the
// caches seldom hold: those of the column after next, for a column [i, j), are asked for now, and
// arrive while these columns are worked out. Its end and its middle, where an antialiased column
// is split, are those the column ahead of them left unasked. With explicit x, so are the x that
// column's two searches end in, and the blocks' first x they begin with.
void prefetchAhead(const CurvePoints& samples, const MinMaxPyramid& pyramid, std::size_t i, std::size_t j)
{
    constexpr std::size_t block = MinMaxPyramid::BlockSize;
    constexpr std::size_t lines = block / 8;
    const std::size_t n = samples.y.size();
    const std::size_t width = j - i;
    if (width <= 4 * block || j + 2 * width + block > n)
        return;
    const std::size_t end = (j + 2 * width) / block * block;
    const std::size_t middle = (j + 2 * width - width / 2) / block * block;
    fetchAhead(samples.y.data() + end, lines);
    pyramid.prefetchEnd(j + width + width / 2);
    pyramid.prefetchEnd(j + 2 * width);
    if (samples.xs.empty())
        return;
    const std::size_t origin = samples.xStartsOrigin;
    const bool starts = samples.xStarts.size() == kernels::blockCount(origin + n);
    for (const std::size_t at : {end, middle}) {
        fetchAhead(samples.xs.data() + at, lines);
        if (starts)
            fetchAhead(samples.xStarts.data() + (origin + at) / block, 1);
    }
}

} // namespace

void curveLine(const CurvePoints& samples, const MinMaxPyramid* pyramid, const ScaleMap& x,
    const ScaleMap& y, double left, double right, double pixelRatio, bool antialiased, Polyline& out,
    double penWidth)
{
    out.clear();
    const std::size_t n = samples.y.size();
    if (n == 0 || (!samples.xs.empty() && samples.xs.size() != n) || !std::isfinite(samples.x0) || !std::isfinite(samples.dx))
        return;
    if (!(pixelRatio > 0.0) || !std::isfinite(pixelRatio))
        pixelRatio = 1.0;
    const double a = x.toPixel(samples.x0) * pixelRatio;
    const double b = samples.dx * x.factor() * pixelRatio;
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    const Visible v = visibleRange(samples, x, left, right, pixelRatio, a, b);
    Line line{samples, x, y, a, v.b, pixelRatio, out};
    // Without a pyramid for these values, or two points or fewer per column: every point is drawn.
    if (!pyramid || pyramid->size() != n || std::abs(v.b) >= 0.5) {
        line.addRaw(v.first, v.last + 1);
        return;
    }
    Columns columns{line, *pyramid, antialiased, penWidth};
    for (std::size_t i = v.first; i <= v.last;) {
        const double c = line.column(i);
        const std::size_t j = v.b != 0.0 ? line.columnEnd(i, v.last + 1, c) : v.last + 1;
        prefetchAhead(samples, *pyramid, i, j);
        columns.add(i, j, c);
        i = j;
    }
}

} // namespace velograph::view
