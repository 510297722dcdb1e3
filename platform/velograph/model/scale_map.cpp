#include "scale_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velograph::model {

namespace {
double finite(double v)
{
    constexpr double top = std::numeric_limits<double>::max();
    return std::clamp(v, -top, top);
}
} // namespace

ScaleMap::ScaleMap(double v0, double v1, double p0, double p1)
    : p0_(p0), p1_(p1)
{
    const Range r = mappable({v0, v1});
    v0_ = r.min;
    v1_ = r.max;
    if (p0_ == p1_)
        p1_ = p0_ + std::max(1.0, std::abs(p0_) * 1e-12);
}

// Differences are taken of halves so that ranges near the largest doubles do not overflow.
double ScaleMap::toPixel(double value) const
{
    const double t = (value / 2 - v0_ / 2) / (v1_ / 2 - v0_ / 2);
    return finite(p0_ + t * (p1_ - p0_));
}

double ScaleMap::toValue(double pixel) const
{
    const double t = (pixel - p0_) / (p1_ - p0_);
    return finite(v0_ + 2 * (t * (v1_ / 2 - v0_ / 2)));
}

} // namespace velograph::model
