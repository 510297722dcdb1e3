#pragma once
// Closed intervals of data values and the extent of a set of values.

#include "velograph/export.h"

#include <algorithm>
#include <limits>

namespace velograph::model {

struct VELOGRAPH_EXPORT Range {
    double min = 0;  // lower end, data units
    double max = 1;  // upper end, data units

    double span() const { return max - min; }
    bool operator==(const Range&) const = default;
};

// The extent of the finite values seen so far; empty until the first one.
struct VELOGRAPH_EXPORT Extent {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    bool empty() const { return min > max; }
    void add(double v)
    {
        if (v == v && v - v == 0) {  // finite
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
    void add(const Extent& other)
    {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }
};

// The share of its largest end that a range spans at least, unless told otherwise.
inline constexpr double Finest = 1e-10;

// The narrowest span a range around these ends is shown with: `finest` of its largest end (at
// least of 1e-280), so that a map can divide by it and neighbouring pixels stay distinct values.
VELOGRAPH_EXPORT double narrowestSpan(const Range& r, double finest = Finest);

// The range as a map can take it: one too narrow to map is widened around its centre (equal ends
// to a unit, or a sliver of huge values; others to the narrowest span), its direction kept.
VELOGRAPH_EXPORT Range mappable(Range r, double finest = Finest);

} // namespace velograph::model
