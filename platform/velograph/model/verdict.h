#pragma once
// Judging a curve against limits. A point is judged by every active limit whose x range holds
// it: at most an upper limit's value, at least a lower one's, the value at x taken by linear
// interpolation with the limit's offset, the stricter value at a vertical edge. A point that is
// not a finite number fails. Curve and limit are walked together: the cost grows with points
// plus limit points.

#include "velograph/export.h"

#include "curve_data.h"
#include "limit_list.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace velograph::model {

// True when every judged point of `curve` meets every active limit of the lists.
VELOGRAPH_EXPORT bool withinLimits(const CurveData& curve, std::initializer_list<const LimitList*> lists);

// Marks outside[i] = 1 for each point i that fails a limit of the lists, 0 otherwise; resizes
// `outside` to the point count. For drawing the points outside their limits.
void markOutside(const CurveData& curve, std::initializer_list<const LimitList*> lists,
    std::vector<std::uint8_t>& outside);

} // namespace velograph::model
