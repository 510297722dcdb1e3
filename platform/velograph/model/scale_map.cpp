#include "scale_map.h"

#include <algorithm>
#include <cmath>

namespace velograph::model {

namespace {
// Pixels per data unit stay within this, so that twice the factor is still finite.
constexpr double FactorLimit = 1e300;
// The smallest positive double that toValue of a logarithmic map returns.
constexpr double SmallestPositive = 2.2250738585072014e-308;
} // namespace

ScaleMap::ScaleMap(double v0, double v1, double p0, double p1)
{
    if (!std::isfinite(v0) || !std::isfinite(v1)) {
        v0 = 0;
        v1 = 1;
    }
    setUp(v0, v1, p0, p1);
}

ScaleMap ScaleMap::logarithmic(double v0, double v1, double p0, double p1)
{
    if (!(v0 > 0 && v0 <= Top && v1 > 0 && v1 <= Top)) {
        v0 = 1;
        v1 = 10;
    }
    ScaleMap m;
    m.log_ = true;
    m.setUp(std::log10(v0), std::log10(v1), p0, p1);
    m.v0_ = m.fromLinear(m.v0_);
    m.v1_ = m.fromLinear(m.v1_);
    return m;
}

ScaleMap ScaleMap::dateTime(double v0, double v1, double p0, double p1)
{
    if (!std::isfinite(v0) || !std::isfinite(v1)) {
        v0 = 0;
        v1 = 1;
    }
    ScaleMap m;
    m.setUp(v0, v1, p0, p1, TimeFinest);
    return m;
}

void ScaleMap::setUp(double v0, double v1, double p0, double p1, double finest)
{
    const Range mapped = mappable({v0, v1}, finest);
    v0 = mapped.min;
    v1 = mapped.max;
    if (!std::isfinite(p0) || !std::isfinite(p1)) {
        p0 = 0;
        p1 = 1;
    }
    if (p0 == p1)
        p1 = p0 + std::max(1.0, std::abs(p0) * 1e-12);
    v0_ = v0;
    v1_ = v1;
    p0_ = p0;
    p1_ = p1;
    // Halves on both sides: neither the span of the values nor that of the pixels overflows.
    const double sign = (p1 > p0) == (v1 > v0) ? 1.0 : -1.0;
    factor_ = (p1 / 2 - p0 / 2) / (v1 / 2 - v0 / 2);
    if (!(std::abs(factor_) <= FactorLimit))
        factor_ = sign * FactorLimit;
    else if (factor_ == 0)
        factor_ = sign / FactorLimit;
    half0_ = v0 / 2;
    twiceFactor_ = 2 * factor_;
}

double ScaleMap::toValue(double pixel) const
{
    const double v = 2 * (half0_ + (pixel - p0_) / twiceFactor_);
    return log_ ? fromLinear(v) : std::clamp(v, -Top, Top);
}

double ScaleMap::fromLinear(double u) const
{
    if (!log_)
        return u;
    return std::clamp(std::pow(10.0, u), SmallestPositive, Top);
}

} // namespace velograph::model
