#pragma once
// A linear map between data values of one axis and pixels of the control: v0 maps to p0 and v1
// to p1. A range too narrow to map (a single value, a few of the smallest doubles) is widened as
// `mappable` does.

#include "range.h"

namespace velograph::model {

class ScaleMap {
public:
    ScaleMap() = default;
    ScaleMap(double v0, double v1, double p0, double p1);

    double v0() const { return v0_; }
    double v1() const { return v1_; }
    double p0() const { return p0_; }
    double p1() const { return p1_; }

    // Both results are clamped to finite doubles.
    double toPixel(double value) const;
    double toValue(double pixel) const;

private:
    double v0_ = 0, v1_ = 1, p0_ = 0, p1_ = 1;
};

} // namespace velograph::model
