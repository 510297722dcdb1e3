#include "forms/twips.h"

#include "forms/errors.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace forms {

namespace {

// Qt's largest widget size; places beyond it cannot be shown and would overflow int arithmetic.
constexpr double maxPixels = 16777215.0;

}  // namespace

Twips::Twips(double perPixelX, double perPixelY, Rounding rounding)
    : perPixelX_(perPixelX), perPixelY_(perPixelY), rounding_(rounding)
{
}

Twips Twips::ofScreen(Rounding rounding)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    return Twips(1440.0 / dpiX, 1440.0 / dpiY, rounding);
}

int Twips::pixels(float twips, double perPixel)
{
    const double exact = static_cast<double>(twips) / perPixel;
    if (!std::isfinite(exact) || std::fabs(exact) > maxPixels)
        throw InvalidValueError("Invalid property value: " + numberText(twips)
            + " twips lies outside the window's coordinate range");
    return static_cast<int>(std::round(exact));  // std::round takes halves away from zero
}

float Twips::snap(float twips, double perPixel) const
{
    const int whole = pixels(twips, perPixel);  // checks the range in both modes
    if (rounding_ == Rounding::Exact)
        return twips;
    return static_cast<float>(whole * perPixel);
}

}  // namespace forms
