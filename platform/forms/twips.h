#pragma once

namespace forms {

// How a place or size set in twips is kept.
enum class Rounding {
    Pixels,  // rounded to whole logical pixels, as a user's window keeps it (the default)
    Exact,   // kept exactly as set, so tests can follow a layout rule's arithmetic unrounded
};

// The conversion between twips (1/1440 inch) and Qt's logical pixels along one axis pair.
// Both modes share every step and differ only in snap(): what a setter stores and a getter
// reads back.
class Twips {
public:
    // perPixelX and perPixelY: twips per logical pixel, 1440 / logical DPI (15 at 96 DPI).
    Twips(double perPixelX, double perPixelY, Rounding rounding);

    // The twips scale of the primary screen.
    static Twips ofScreen(Rounding rounding);

    double perPixelX() const { return perPixelX_; }
    double perPixelY() const { return perPixelY_; }
    Rounding rounding() const { return rounding_; }

    // The value a setter stores: rounded to whole pixels (halves away from zero) in Pixels mode,
    // unchanged in Exact mode. A value that is not finite or lies off Qt's coordinate range
    // raises InvalidValueError.
    float snapX(float twips) const { return snap(twips, perPixelX_); }
    float snapY(float twips) const { return snap(twips, perPixelY_); }

    // The whole pixels that a stored value puts on the screen, rounded the same way.
    int pixelsX(float twips) const { return pixels(twips, perPixelX_); }
    int pixelsY(float twips) const { return pixels(twips, perPixelY_); }

    float twipsX(int pixels) const { return static_cast<float>(pixels * perPixelX_); }
    float twipsY(int pixels) const { return static_cast<float>(pixels * perPixelY_); }

private:
    float snap(float twips, double perPixel) const;
    static int pixels(float twips, double perPixel);

    double perPixelX_;
    double perPixelY_;
    Rounding rounding_;
};

}  // namespace forms
