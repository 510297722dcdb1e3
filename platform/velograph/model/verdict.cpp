#include "verdict.h"
#include "walk.h"

namespace velograph::model {

namespace {

// Calls fail(k) for each point of `curve` that fails `limit`; stops when fail returns false.
template <class P, class Fail>
bool judge(const P& points, const Limit& limit, Fail&& fail)
{
    const bool upper = limit.kind() == LimitKind::Upper;
    return walk::withAccessor(limit.data(), [&](const auto& line) {
        // The stricter value counts at a vertical edge; NaN compares false and so fails.
        if (upper)
            return walk::alongLine(points, line, limit.offset(), walk::Edge::Lowest,
                [&](std::size_t k, double bound) { return points.y(k) <= bound || fail(k); });
        return walk::alongLine(points, line, limit.offset(), walk::Edge::Highest,
            [&](std::size_t k, double bound) { return points.y(k) >= bound || fail(k); });
    });
}

// Calls fail(k) for each point that fails an active limit of the lists (a point may be reported
// once per limit it fails); stops when fail returns false.
template <class Fail>
bool judgeAll(const CurveData& curve, std::initializer_list<const LimitList*> lists, Fail&& fail)
{
    return walk::withAccessor(curve, [&](const auto& points) {
        for (const LimitList* list : lists) {
            if (list == nullptr)
                continue;
            for (const auto& limit : list->limits()) {
                if (!limit->active())
                    continue;
                if (!judge(points, *limit, [&](std::size_t k) { return fail(points.index(k)); }))
                    return false;
            }
        }
        return true;
    });
}

} // namespace

bool withinLimits(const CurveData& curve, std::initializer_list<const LimitList*> lists)
{
    return judgeAll(curve, lists, [](std::size_t) { return false; });
}

void markOutside(const CurveData& curve, std::initializer_list<const LimitList*> lists,
    std::vector<std::uint8_t>& outside)
{
    outside.assign(curve.pointCount(), 0);
    judgeAll(curve, lists, [&](std::size_t i) {
        outside[i] = 1;
        return true;
    });
}

} // namespace velograph::model
