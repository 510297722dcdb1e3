#include "ticks.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// More ticks than this are never wanted on any screen, and stop a runaway loop.
constexpr double MaxTicks = 10000;
// Integers up to this are exact in a double, so that k += 1 always moves on.
constexpr double CountLimit = 4503599627370496.0;  // 2^52

double mantissaOf(double step)
{
    const double e = std::floor(std::log10(step));
    return std::round(step / std::pow(10.0, e));
}
} // namespace

double niceStep(double span, int maxIntervals)
{
    if (!(span > 0.0) || !std::isfinite(span))
        return 0.0;
    maxIntervals = std::max(1, maxIntervals);
    const double raw = span / maxIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        const double step = m * power;
        // A hair of tolerance keeps 10 / 5 from picking 5 instead of 2 through rounding.
        if (step >= raw * (1.0 - 1e-9))
            return step;
    }
    return 10.0 * power;
}

double nextNiceStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return step;
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = std::round(step / power);
    if (m < 2.0)
        return 2.0 * power;
    if (m < 5.0)
        return 5.0 * power;
    return 10.0 * power;
}

Ticks ticksAt(double lo, double hi, double step)
{
    Ticks t;
    if (lo > hi)
        std::swap(lo, hi);
    if (!(step > 0.0) || !std::isfinite(lo) || !std::isfinite(hi) || (hi - lo) / step > MaxTicks)
        return t;
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    // Tick numbers beyond 2^52 cannot be counted one by one in doubles: at such a magnitude no
    // tick could be told from the next anyway.
    if (!(std::abs(first) < CountLimit && std::abs(last) < CountLimit) || last - first > MaxTicks)
        return t;
    t.step = step;
    for (double k = first; k <= last; k += 1.0) {
        double v = k * step;
        if (std::abs(v) < step * 1e-9)
            v = 0.0;
        t.major.push_back(v);
    }
    const int parts = mantissaOf(step) == 2.0 ? 4 : 5;
    const double minorStep = step / parts;
    const double minorFirst = std::ceil(lo / minorStep - 1e-9);
    const double minorLast = std::floor(hi / minorStep + 1e-9);
    if (!(std::abs(minorFirst) < CountLimit && std::abs(minorLast) < CountLimit) || minorLast - minorFirst > MaxTicks * parts)
        return t;
    for (double k = minorFirst; k <= minorLast; k += 1.0) {
        if (std::fmod(std::abs(k), parts) == 0.0)
            continue;
        t.minor.push_back(k * minorStep);
    }
    return t;
}

} // namespace velograph::view
