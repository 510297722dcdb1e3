#pragma once
// A marker at a point of the plot, with an arrow that can point from it.

#include "velograph/export.h"

#include "color_setting.h"
#include "change_bus.h"

#include <cstdint>
#include <memory>

namespace velograph::model {

// How a marker is drawn.
enum class MarkerStyle : std::uint8_t {
    None = 0, Dot = 1, Plus = 2, Cross = 3, Star = 4, Circle = 5, Square = 6, Diamond = 7,
    TriangleUp = 8, TriangleDown = 9, FilledSquare = 10, FilledDiamond = 11, FilledCircle = 12,
};

// Where an arrow's head is.
enum class ArrowDirection : std::uint8_t {
    None = 0,  // a plain line
    Out = 1,   // head at the far end (default)
    In = 2,    // head at the marker
};

class VELOGRAPH_EXPORT Arrow {
public:
    explicit Arrow(std::shared_ptr<ChangeBus> changes) : changes_(std::move(changes)) {}

    // Where its head is; default Out.
    ArrowDirection direction() const { return direction_; }
    void setDirection(int direction);
    // Length in data units of the X axis, >= 0; default 0 (no arrow drawn).
    double length() const { return length_; }
    void setLength(double length);
    // Direction in data space, radians from +X towards +Y; default 0.
    double angle() const { return angle_; }
    void setAngle(double angle);
    // Drawn a quarter turn anticlockwise from angle; default false.
    bool tangent() const { return tangent_; }
    void setTangent(bool on);
    // The angle it is drawn at: angle, plus a quarter turn when tangent.
    double drawnAngle() const;

private:
    std::shared_ptr<ChangeBus> changes_;
    double length_ = 0;
    double angle_ = 0;
    ArrowDirection direction_ = ArrowDirection::Out;
    bool tangent_ = false;
};

class VELOGRAPH_EXPORT Marker {
public:
    // x, y finite; colour 0x00BBGGRR or 0x800000nn; style 0..12.
    Marker(std::shared_ptr<ChangeBus> changes, double x, double y, std::uint32_t color, int style);

    // Position, data units.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    // Colour of the marker and its arrow, as given to Add.
    ColorSetting& color() { return color_; }
    const ColorSetting& color() const { return color_; }
    // How it is drawn, as given to Add.
    MarkerStyle style() const { return style_; }
    // The arrow drawn from it; none until its length is set.
    Arrow& arrow() { return arrow_; }
    const Arrow& arrow() const { return arrow_; }

private:
    std::shared_ptr<ChangeBus> changes_;
    ColorSetting color_;
    Arrow arrow_;
    double x_;
    double y_;
    MarkerStyle style_;
};

} // namespace velograph::model
