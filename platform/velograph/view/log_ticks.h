#pragma once
// Ticks and labels of a logarithmic axis: major ticks at decades (every decade, or every 2, 5,
// 10... when they crowd), minor ticks at 2 to 9 times each decade while there is room for them.

#include "ticks.h"

#include <QString>

#include <span>
#include <vector>

namespace velograph::view {

// Ticks of [lo, hi] (positive, either order) with a major tick every `decadeStep` decades (1 or
// more) and `pixelsPerDecade` of room: minor ticks at 2..9 times each decade with at least
// about 80 pixels a decade, at 2 and 5 with 30, none below; with a step of several decades, the
// decades between are the minor ticks while they lie 6 pixels apart. `step` of the result is
// the step in decades.
Ticks logTicksAt(double lo, double hi, int decadeStep, double pixelsPerDecade);

// Labels of decade ticks: plain numbers (0.01, 1, 1000) while all lie within 10^-3..10^4, else
// 10 with the exponent in superscript digits, 10⁵ or 10⁻¹².
std::vector<QString> decadeTexts(std::span<const double> ticks);

// The next larger step of decades: 1, 2, 5, 10, 20, 50...
int nextDecadeStep(int step);

} // namespace velograph::view
