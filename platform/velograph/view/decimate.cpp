#include "decimate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velograph::view {

namespace {

struct Line {
    const EvenSamples& s;
    const ScaleMap& y;
    double a;       // device pixel of point 0
    double b;       // device pixels from one point to the next
    double ratio;   // device pixels per logical pixel
    Polyline& out;

    double column(std::size_t i) const { return std::floor(a + b * double(i)); }

    void addPoint(std::size_t i, double v)
    {
        out.add(QPointF((a + b * double(i)) / ratio, y.toPixel(v)));
    }

    // The first of points [i, j) of column c, in index order, whose x rounds past the column's
    // middle; i when none does.
    std::size_t pastMiddle(std::size_t i, std::size_t j, double c) const
    {
        if (b == 0.0)
            return i;
        const double mid = c + 0.5;
        auto past = [&](std::size_t k) {
            const double xk = a + b * double(k);
            return b > 0 ? xk >= mid : xk < mid;
        };
        const double guess = std::floor((mid - a) / b);
        std::size_t h = std::size_t(std::clamp(guess, double(i), double(j - 1)));
        while (h > i && past(h - 1))
            --h;
        while (h + 1 < j && !past(h))
            ++h;
        return past(h) ? h : i;
    }

    void addRaw(std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i < last; ++i) {
            const double v = s.y[i];
            if (std::isfinite(v))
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

} // namespace

void curveLine(const EvenSamples& samples, const MinMaxPyramid* pyramid, const ScaleMap& x,
    const ScaleMap& y, double left, double right, double pixelRatio, bool antialiased, Polyline& out)
{
    out.clear();
    const std::size_t n = samples.y.size();
    if (n == 0 || !std::isfinite(samples.x0) || !std::isfinite(samples.dx))
        return;
    if (!(pixelRatio > 0.0) || !std::isfinite(pixelRatio))
        pixelRatio = 1.0;
    const double a = x.toPixel(samples.x0) * pixelRatio;
    const double b = samples.dx * x.factor() * pixelRatio;
    if (!std::isfinite(a) || !std::isfinite(b))
        return;

    // The index range that reaches into [left, right], one point wider on each side.
    std::size_t first = 0;
    std::size_t last = n - 1;
    if (b != 0.0) {
        const double i1 = (left * pixelRatio - a) / b;
        const double i2 = (right * pixelRatio - a) / b;
        const double lo = std::clamp(std::floor(std::min(i1, i2)) - 1.0, 0.0, double(n - 1));
        const double hi = std::clamp(std::ceil(std::max(i1, i2)) + 1.0, 0.0, double(n - 1));
        first = std::size_t(lo);
        last = std::size_t(hi);
    }

    Line line{samples, y, a, b, pixelRatio, out};
    const bool valid = pyramid && pyramid->size() == n;
    // Two points or fewer per column: every point is drawn.
    if (!valid || std::abs(b) >= 0.5) {
        line.addRaw(first, last + 1);
        return;
    }

    std::size_t i = first;
    while (i <= last) {
        const double c = line.column(i);
        std::size_t j = i + 1;
        if (b != 0.0) {
            const double edge = b > 0.0 ? c + 1.0 : c;
            const double guess = std::ceil((edge - a) / b);
            j = std::size_t(std::clamp(guess, double(i + 1), double(last + 1)));
        } else {
            j = last + 1;
        }
        while (j <= last && line.column(j) == c)
            ++j;
        while (j - 1 > i && line.column(j - 1) != c)
            --j;

        if (j - i <= 4) {
            line.addRaw(i, j);
        } else {
            // Antialiased, the column is looked up in two halves, which the bar's spill needs;
            // split at a block boundary near the middle, each costs about half the whole.
            std::size_t h = i;
            MinMaxPyramid::Extent early;
            MinMaxPyramid::Extent late;
            MinMaxPyramid::Extent e;
            if (antialiased) {
                h = line.pastMiddle(i, j, c);
                if (j - i >= 8 * MinMaxPyramid::BlockSize) {
                    const std::size_t block = MinMaxPyramid::BlockSize;
                    h = std::clamp((h + block / 2) / block * block, i + 1, j - 1);
                }
                if (h > i) {
                    early = pyramid->query(samples.y, i, h, false);
                    late = pyramid->query(samples.y, h, j, false);
                    e = joined(early, late);
                } else {
                    e = pyramid->query(samples.y, i, j, false);
                }
            } else {
                e = pyramid->query(samples.y, i, j, true);
            }
            if (!e.finite) {
                out.breakLine();
            } else if (e.hasGap && !antialiased) {
                line.addRaw(i, j);
            } else {
                if (antialiased) {
                    // Antialiased, the line through every point fills a dense column solid from
                    // its lowest to its highest point: a bar one device pixel wide does the same,
                    // and the ends keep the lines to the neighbouring columns the data's own.
                    // A column with gaps is the same bar, from its finite extremes: its pieces
                    // are too many and too short to leave a dense column open, and the line
                    // breaks after its first point and before its last (either may itself be a
                    // gap, and the line to it then breaks too).
                    if (std::isfinite(samples.y[i]))
                        line.addPoint(i, samples.y[i]);
                    if (e.hasGap)
                        out.breakStroke();
                    const double top = y.toPixel(e.max);
                    const double bottom = y.toPixel(e.min);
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
                        side(b > 0 ? early : late, sides.leftTop, sides.leftBottom);
                        side(b > 0 ? late : early, sides.rightTop, sides.rightBottom);
                    }
                    out.addBar(QRectF(c / pixelRatio, std::min(top, bottom), 1.0 / pixelRatio, std::abs(bottom - top)), sides);
                    if (std::isfinite(samples.y[j - 1]))
                        line.addPoint(j - 1, samples.y[j - 1]);
                } else {
                    // Aliased, the extremes with their neighbours, so that the line reaches and
                    // leaves each as the data's own line does, and the ends, so that the lines to
                    // the neighbouring columns are the data's own.
                    //
                    // And the first point past the column's middle. The aliased stroker draws a
                    // segment only once it reaches a new pixel, and otherwise draws the next one
                    // from where the last drawn segment ended: along a flat run of sub-pixel
                    // segments that is the first point past a middle, where the rounded x changes,
                    // and a step out of the run starts there. With that point kept, the reduced
                    // line's steps start from the same place.
                    const std::size_t middle = line.pastMiddle(i, j, c);
                    std::array<std::size_t, 9> idx{i, e.argMin, e.argMax, j - 1, e.argMin - (e.argMin > i),
                        e.argMin + (e.argMin + 1 < j), e.argMax - (e.argMax > i), e.argMax + (e.argMax + 1 < j), middle};
                    std::sort(idx.begin(), idx.end());
                    for (std::size_t k = 0; k < idx.size(); ++k)
                        if (k == 0 || idx[k] != idx[k - 1])
                            line.addPoint(idx[k], samples.y[idx[k]]);
                }
            }
        }
        i = j;
    }
}

} // namespace velograph::view
