#pragma once
// The map from the data values of one axis to pixels and back: [d1, d2] onto [p1, p2], linear.
// A small value type: every drawable receives one per axis and never sees the axis itself.

namespace velograph::view {

class ScaleMap {
public:
    ScaleMap() = default;
    // d1 maps to p1 and d2 to p2. A degenerate range (d1 == d2) is widened around its value, so
    // that an axis with equal minimum and maximum still maps; non-finite bounds fall back to 0..1.
    ScaleMap(double d1, double d2, double p1, double p2);

    double d1() const { return d1_; }
    double d2() const { return d2_; }
    double p1() const { return p1_; }
    double p2() const { return p2_; }
    // Pixels per data unit; negative when pixels grow as values fall (a y axis).
    double factor() const { return factor_; }

    double toPixel(double value) const { return p1_ + (value - d1_) * factor_; }
    double toValue(double pixel) const { return d1_ + (pixel - p1_) / factor_; }

    bool operator==(const ScaleMap&) const = default;

private:
    double d1_ = 0.0;
    double d2_ = 1.0;
    double p1_ = 0.0;
    double p2_ = 1.0;
    double factor_ = 1.0;
};

} // namespace velograph::view
