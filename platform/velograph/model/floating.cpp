#include "floating.h"
#include "model_error.h"
#include "walk.h"

#include <cmath>
#include <limits>

namespace velograph::model {

namespace {

// Differences and sums of values near the largest doubles are also taken in this scale, where
// they cannot overflow: 2^-64 is exact, and no sum of fewer than 2^62 terms reaches the top.
constexpr int downScale = -64;

// An offset that is finite, or the model's error: the true offset lies beyond the largest double.
double finiteOffset(double offset)
{
    if (!std::isfinite(offset))
        throw ModelError("the offset to the other data lies beyond the largest number");
    return offset;
}

// The mean of (line + offset − point) over the points of `other` within the line's x range,
// non-finite points left out; 0 when there are none.
double meanDifference(const CurveData& line, double offset, const CurveData& other)
{
    double sum = 0;
    double scaledSum = 0;
    std::size_t count = 0;
    walk::withAccessor(other, [&](const auto& points) {
        return walk::withAccessor(line, [&](const auto& polyline) {
            return walk::alongLine(points, polyline, offset, walk::Edge::Middle, [&](std::size_t k, double value) {
                const double y = points.y(k);
                if (std::isfinite(value) && std::isfinite(y)) {
                    sum += value - y;
                    scaledSum += std::ldexp(value, downScale) - std::ldexp(y, downScale);
                    ++count;
                }
                return true;
            });
        });
    });
    if (count == 0)
        return 0;
    const double n = static_cast<double>(count);
    // The plain sum where it did not overflow, so that ordinary data gets the plain mean.
    return std::isfinite(sum) ? sum / n : finiteOffset(std::ldexp(scaledSum / n, -downScale));
}

// Half the worst signed margin of `other` against the active limits of one kind in `list`: the
// greatest (y − upper) or (lower − y), halved so that it cannot overflow; −infinity when no
// finite point is judged.
double worstHalfMargin(const LimitList& list, LimitKind kind, const CurveData& other)
{
    double worst = -std::numeric_limits<double>::infinity();
    walk::withAccessor(other, [&](const auto& points) {
        for (const auto& limit : list.limits()) {
            if (!limit->active() || limit->kind() != kind)
                continue;
            const bool upper = kind == LimitKind::Upper;
            walk::withAccessor(limit->data(), [&](const auto& polyline) {
                return walk::alongLine(points, polyline, limit->offset(),
                    upper ? walk::Edge::Lowest : walk::Edge::Highest, [&](std::size_t k, double bound) {
                        const double y = points.y(k);
                        if (std::isfinite(y) && std::isfinite(bound))
                            worst = std::max(worst, upper ? y / 2 - bound / 2 : bound / 2 - y / 2);
                        return true;
                    });
            });
        }
        return true;
    });
    return worst;
}

} // namespace

double offsetTo(const Limit& limit, const LimitList& list, const CurveData& other)
{
    if (list.hasBand()) {
        const double a = worstHalfMargin(list, LimitKind::Upper, other);
        const double b = worstHalfMargin(list, LimitKind::Lower, other);
        if (std::isfinite(a) && std::isfinite(b))
            return finiteOffset(b - a);
        return 0;
    }
    return meanDifference(limit.data(), limit.offset(), other);
}

double offsetTo(const CurveData& data, const CurveData& other)
{
    return meanDifference(data, 0, other);
}

} // namespace velograph::model
