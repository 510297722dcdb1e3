#pragma once
// Tick positions of an axis: major steps of 1, 2 or 5 times a power of ten, minor steps between.

#include <vector>

namespace velograph::view {

struct Ticks {
    double step = 0.0;           // distance of two major ticks, in data units
    std::vector<double> major;   // major tick values within the range, ascending
    std::vector<double> minor;   // minor tick values within the range, not on a major tick
};

// The smallest step of 1, 2 or 5 times a power of ten that divides `span` into at most
// `maxIntervals` intervals (at least one). Returns 0 for a span that is not a positive number.
double niceStep(double span, int maxIntervals);

// The next larger step of the 1, 2, 5 sequence.
double nextNiceStep(double step);

// Ticks of [lo, hi] (either order) at `step`; minor ticks divide a step of 1 or 5 by five and a
// step of 2 by four. A step too small to advance through the range yields no ticks.
Ticks ticksAt(double lo, double hi, double step);

} // namespace velograph::view
