#include "floating.h"
#include "walk.h"

#include <cmath>
#include <limits>

namespace velograph::model {

namespace {

// The mean of (line + offset − point) over the points of `other` within the line's x range,
// non-finite points left out; 0 when there are none.
double meanDifference(const CurveData& line, double offset, const CurveData& other)
{
    double sum = 0;
    std::size_t count = 0;
    walk::withAccessor(other, [&](const auto& points) {
        return walk::withAccessor(line, [&](const auto& polyline) {
            return walk::alongLine(points, polyline, offset, walk::Edge::Middle, [&](std::size_t k, double value) {
                const double d = value - points.y(k);
                if (std::isfinite(d)) {
                    sum += d;
                    ++count;
                }
                return true;
            });
        });
    });
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

// The worst signed margin of `other` against the active limits of one kind in `list`: the
// greatest (y − upper) or (lower − y); −infinity when no finite point is judged.
double worstMargin(const LimitList& list, LimitKind kind, const CurveData& other)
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
                        const double margin = upper ? points.y(k) - bound : bound - points.y(k);
                        if (std::isfinite(margin))
                            worst = std::max(worst, margin);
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
        const double a = worstMargin(list, LimitKind::Upper, other);
        const double b = worstMargin(list, LimitKind::Lower, other);
        if (std::isfinite(a) && std::isfinite(b))
            return (b - a) / 2;
        return 0;
    }
    return meanDifference(limit.data(), limit.offset(), other);
}

double offsetTo(const CurveData& data, const CurveData& other)
{
    return meanDifference(data, 0, other);
}

} // namespace velograph::model
