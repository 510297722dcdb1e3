#pragma once
// The map between the data values of one axis and pixels of the control, both ways: v0 maps to
// p0 and v1 to p1, linearly, or linearly in the logarithm of the value for a logarithmic map. A small value type of plain C++: the object model's PixelToValue and
// ValueToPixel and every drawn item use this one map, so what a program asks is what is drawn.
//
// It works for any finite range, up to the largest doubles: differences of bounds are taken of
// halves, which never overflow, and results are clamped to finite doubles.

#include "velograph/export.h"

#include "range.h"

#include <cmath>

namespace velograph::model {

class VELOGRAPH_EXPORT ScaleMap {
public:
    ScaleMap() = default;
    // A range too narrow to map (equal ends, a few of the smallest doubles) is widened as
    // `mappable` does, so that an axis with equal minimum and maximum still maps; non-finite
    // bounds fall back to 0..1, as do non-finite pixels, and equal pixels are spread to one pixel.
    ScaleMap(double v0, double v1, double p0, double p1);
    // A map linear in log10 of the value. Ends that are not positive finite numbers fall back to
    // 1..10; a value <= 0 maps to a finite pixel far beyond the low end, never to NaN or infinity.
    static ScaleMap logarithmic(double v0, double v1, double p0, double p1);
    // A linear map of seconds since 1970 that shows spans down to TimeFinest of the values: a
    // few milliseconds at today's dates, where a pixel is still many times a double's step.
    static ScaleMap dateTime(double v0, double v1, double p0, double p1);
    static constexpr double TimeFinest = 1e-12;

    double v0() const { return v0_; }
    double v1() const { return v1_; }
    double p0() const { return p0_; }
    double p1() const { return p1_; }
    bool logarithmic() const { return log_; }
    // Pixels per unit of the map's own coordinate: per data unit on a linear map, per decade on a
    // logarithmic one; negative when pixels grow as values fall (a y axis). Never 0 nor infinite.
    double factor() const { return factor_; }

    // Both finite for finite arguments; outside the range they extrapolate. toValue of a
    // logarithmic map is positive.
    double toPixel(double value) const
    {
        const double p = p0_ + (toLinear(value) * 0.5 - half0_) * twiceFactor_;
        return p > Top ? Top : p < -Top ? -Top : p;
    }
    double toValue(double pixel) const;
    // Whether a value is drawn at all: finite, and positive on a logarithmic map.
    bool shows(double value) const { return log_ ? value > 0 && value <= Top : value - value == 0; }

    // The map's own coordinate, in which pixels are linear: the value, or its log10 (a value <= 0
    // gives a number far below every positive value's); and back.
    double toLinear(double value) const { return log_ ? logOf(value) : value; }
    double fromLinear(double u) const;

    bool operator==(const ScaleMap&) const = default;

private:
    static constexpr double Top = 1.7976931348623157e308;  // the largest finite double
    // Where values <= 0 lie on a logarithmic map: below log10 of the smallest double (-324).
    static constexpr double LogOfNothing = -1000.0;

    static double logOf(double v) { return v > 0 ? std::log10(v) : v == v ? LogOfNothing : v; }
    void setUp(double u0, double u1, double p0, double p1, double finest = Finest);

    double v0_ = 0, v1_ = 1, p0_ = 0, p1_ = 1;
    double factor_ = 1;
    double half0_ = 0;       // v0 / 2 (of log10 v0 on a logarithmic map)
    double twiceFactor_ = 2; // pixels per half data unit
    bool log_ = false;
};

} // namespace velograph::model
