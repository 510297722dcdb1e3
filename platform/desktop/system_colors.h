#pragma once
// The desktop's classic system colours, by index, taken from a Qt palette. Labels of the forms
// layer and colours of the plot control both name them as 0x800000nn, so both read this one
// table: the same index is the same colour everywhere on the screen.

#include <QColor>
#include <QPalette>

namespace desktop {

// The indices there are: 0 to SystemColorCount - 1.
inline constexpr unsigned SystemColorCount = 31;

// The palette colour that plays the part of system colour `index` (< SystemColorCount).
QColor systemColor(unsigned index, const QPalette& palette);

} // namespace desktop
