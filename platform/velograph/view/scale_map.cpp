#include "scale_map.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Beyond this a difference of two bounds would overflow to infinity.
constexpr double BoundLimit = 1e300;
} // namespace

ScaleMap::ScaleMap(double d1, double d2, double p1, double p2)
{
    if (!std::isfinite(d1) || !std::isfinite(d2)) {
        d1 = 0.0;
        d2 = 1.0;
    }
    d1 = std::clamp(d1, -BoundLimit, BoundLimit);
    d2 = std::clamp(d2, -BoundLimit, BoundLimit);
    if (d1 == d2) {
        const double half = std::max(0.5, std::abs(d1) * 1e-9);
        d1 -= half;
        d2 += half;
    }
    if (!std::isfinite(p1) || !std::isfinite(p2)) {
        p1 = 0.0;
        p2 = 1.0;
    }
    if (p1 == p2)
        p2 = p1 + 1.0;
    d1_ = d1;
    d2_ = d2;
    p1_ = p1;
    p2_ = p2;
    factor_ = (p2 - p1) / (d2 - d1);
    // A span of a few ulps over a huge pixel range can still come out as infinity.
    const double sign = (p2 > p1) == (d2 > d1) ? 1.0 : -1.0;
    if (!std::isfinite(factor_))
        factor_ = sign * 1e300;
    else if (factor_ == 0.0)
        factor_ = sign * 1e-300;
}

} // namespace velograph::view
