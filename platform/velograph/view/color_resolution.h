#pragma once
// Colours as the object model stores them, 0x00BBGGRR, turned into QColor; 0x800000nn names the
// desktop's system colour nn and is resolved from the palette each time, so that a change of the
// desktop's colours shows at the next paint.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace velograph::view {

// The colour a stored value stands for with `palette` as the desktop's. A value that names no
// colour (desktop::decodeColor) resolves to the window text colour, so that nothing is ever
// drawn invisible.
QColor resolveColor(std::uint32_t value, const QPalette& palette);

// The stored form of a plain colour (alpha ignored).
std::uint32_t storedColor(const QColor& color);

// Relative luminance contrast of two colours, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

} // namespace velograph::view
