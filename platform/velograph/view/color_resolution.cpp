#include "color_resolution.h"

#include "desktop/system_colors.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

QColor resolveColor(std::uint32_t value, const QPalette& palette)
{
    // A value that names no colour draws in the window text colour, never invisibly.
    return desktop::decodeColor(value, palette).value_or(palette.color(QPalette::Active, QPalette::WindowText));
}

std::uint32_t storedColor(const QColor& color)
{
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8)
        | (std::uint32_t(color.blue()) << 16);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace velograph::view
