#pragma once
// Walking a curve's points and a polyline (a limit, or another curve's data) together in
// increasing x, so that judging and comparing cost points plus polyline points.
//
// Points are read through accessors that present any CurveData in increasing x: uniform x with a
// positive step, uniform x with a negative step (read backwards), or explicit x (never
// decreasing). Each accessor finds the first point at or beyond an x by arithmetic where it can.

#include "curve_data.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velograph::model::walk {

// Uniform x with step >= 0, read forwards.
struct Forward {
    const double* ys;
    std::size_t n;
    double x0;
    double dx;

    std::size_t size() const { return n; }
    double x(std::size_t k) const { return x0 + static_cast<double>(k) * dx; }
    double y(std::size_t k) const { return ys[k]; }
    std::size_t index(std::size_t k) const { return k; }
    std::size_t estimate(std::size_t from, double limitX) const
    {
        const double e = dx > 0 ? std::ceil((limitX - x0) / dx) : 0;
        if (!(e > static_cast<double>(from)))
            return from;
        return e < static_cast<double>(n) ? static_cast<std::size_t>(e) : n;
    }
};

// Uniform x with step < 0, read backwards so that x increases.
struct Backward {
    const double* ys;
    std::size_t n;
    double x0;
    double dx;

    std::size_t size() const { return n; }
    double x(std::size_t k) const { return x0 + static_cast<double>(n - 1 - k) * dx; }
    double y(std::size_t k) const { return ys[n - 1 - k]; }
    std::size_t index(std::size_t k) const { return n - 1 - k; }
    std::size_t estimate(std::size_t from, double limitX) const
    {
        const double e = std::ceil((x(0) - limitX) / dx);
        if (!(e > static_cast<double>(from)))
            return from;
        return e < static_cast<double>(n) ? static_cast<std::size_t>(e) : n;
    }
};

// Explicit x, never decreasing.
struct Explicit {
    const double* xs;
    const double* ys;
    std::size_t n;

    std::size_t size() const { return n; }
    double x(std::size_t k) const { return xs[k]; }
    double y(std::size_t k) const { return ys[k]; }
    std::size_t index(std::size_t k) const { return k; }
    std::size_t estimate(std::size_t from, double) const { return from; }
};

// The first k >= from whose x is >= limitX (or > limitX when `strictly`); size() when none.
template <class A>
std::size_t firstFrom(const A& a, std::size_t from, double limitX, bool strictly)
{
    const auto before = [&](std::size_t k) { return strictly ? a.x(k) <= limitX : a.x(k) < limitX; };
    std::size_t k = a.estimate(from, limitX);
    while (k > from && !before(k - 1))
        --k;
    while (k < a.size() && before(k))
        ++k;
    return k;
}

// Calls f with the accessor that presents `data` in increasing x.
template <class F>
decltype(auto) withAccessor(const CurveData& data, F&& f)
{
    const double* ys = data.y().data();
    const std::size_t n = data.pointCount();
    if (!data.uniformX())
        return f(Explicit{data.explicitX().data(), ys, n});
    if (data.dx() < 0)
        return f(Backward{ys, n, data.x0(), data.dx()});
    return f(Forward{ys, n, data.x0(), data.dx()});
}

// The value at x on the segment from (x0, y0) to (x1, y1), x0 <= x <= x1, x0 < x1, computed
// without overflow for any finite ends.
inline double between(double y0, double y1, double x0, double x1, double x)
{
    // Ends a few of the smallest doubles apart halve to the same value: the point is then at x0.
    const double span = x1 / 2 - x0 / 2;
    const double t = span > 0 ? std::clamp((x / 2 - x0 / 2) / span, 0.0, 1.0) : 0.0;
    return (1 - t) * y0 + t * y1;
}

// What a run of polyline points at one x (a vertical edge) counts as.
enum class Edge { Lowest, Highest, Middle };

// Calls visit(k, value) for every point k of `points` within the x range of `line`, with the
// polyline's value at that x plus `offset`: linear between its points, at a vertical edge the
// lowest, highest or middle of the values there. Stops early, returning false, when visit
// returns false.
template <class P, class L, class Visit>
bool alongLine(const P& points, const L& line, double offset, Edge edge, Visit&& visit)
{
    const std::size_t m = line.size();
    if (m == 0 || points.size() == 0)
        return true;
    std::size_t k = firstFrom(points, 0, line.x(0), false);
    std::size_t j = 0;
    while (j < m && k < points.size()) {
        const double atX = line.x(j);
        double low = line.y(j);
        double high = low;
        std::size_t r = j;
        while (r + 1 < m && line.x(r + 1) == atX) {
            ++r;
            low = std::min(low, line.y(r));
            high = std::max(high, line.y(r));
        }
        const double vertex = (edge == Edge::Lowest ? low : edge == Edge::Highest ? high : low / 2 + high / 2) + offset;
        for (const std::size_t end = firstFrom(points, k, atX, true); k < end; ++k)
            if (!visit(k, vertex))
                return false;
        if (r + 1 == m)
            break;
        // The open segment to the next vertex.
        const double nextX = line.x(r + 1);
        const double y0 = line.y(r) + offset;
        const double slope = (line.y(r + 1) - line.y(r)) / (nextX - atX);
        // Ends far apart (near the largest doubles) overflow the slope or the step to the point:
        // those segments interpolate by the point's share of the way instead, which cannot.
        const bool wide = !std::isfinite(slope) || !std::isfinite(nextX - atX);
        for (const std::size_t end = firstFrom(points, k, nextX, false); k < end; ++k) {
            const double value = wide ? between(line.y(r), line.y(r + 1), atX, nextX, points.x(k)) + offset
                                      : y0 + (points.x(k) - atX) * slope;
            if (!visit(k, value))
                return false;
        }
        j = r + 1;
    }
    return true;
}

} // namespace velograph::model::walk
