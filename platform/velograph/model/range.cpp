#include "range.h"

#include <cmath>

namespace velograph::model {

double narrowestSpan(const Range& r, double finest)
{
    return std::max({std::abs(r.min), std::abs(r.max), 1e-280}) * finest;
}

Range mappable(Range r, double finest)
{
    constexpr double top = std::numeric_limits<double>::max();
    if (r.min == r.max) {
        const double d = std::max(0.5, std::abs(r.min) * 1e-9);
        return {std::max(r.min - d, -top), std::min(r.max + d, top)};
    }
    // Halves, so that ranges near the largest doubles do not overflow; a span of a few of the
    // smallest doubles halves to nothing at all.
    const double span = std::abs(r.max / 2 - r.min / 2) * 2;
    const double least = narrowestSpan(r, finest);
    if (span >= least)
        return r;
    const double centre = r.min / 2 + r.max / 2;
    const double half = least / 2;
    return r.min < r.max ? Range{centre - half, centre + half} : Range{centre + half, centre - half};
}

} // namespace velograph::model
