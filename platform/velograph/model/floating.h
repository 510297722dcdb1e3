#pragma once
// How far limits sit from a curve, so that a program can let its band follow the curve.

#include "velograph/export.h"

#include "curve_data.h"
#include "limit_list.h"

namespace velograph::model {

// For a limit's data in a list that holds a band (active upper and lower limits): with a the
// worst excess of `other` over the upper limits and b the worst shortfall under the lower ones
// (both signed), returns (b − a) / 2, so that applyOffset(−result) balances the two margins.
// Otherwise the mean of (limit − other) over the x range they share. Non-finite points are left
// out; 0 when no point is shared. Computed without overflow; an offset beyond the largest double
// is an error.
VELOGRAPH_EXPORT double offsetTo(const Limit& limit, const LimitList& list, const CurveData& other);

// For a curve's data: the mean of (data − other) over the x range they share, non-finite points
// left out; 0 when no point is shared.
VELOGRAPH_EXPORT double offsetTo(const CurveData& data, const CurveData& other);

} // namespace velograph::model
