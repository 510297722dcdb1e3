#pragma once
// The desktop's classic system colours, by index, taken from a Qt palette. Labels of the forms
// layer and colours of the plot control both name them as 0x800000nn, so both read this one
// table: the same index is the same colour everywhere on the screen.

#include <QColor>
#include <QPalette>

#include <cstdint>
#include <optional>

namespace desktop {

// The indices there are: 0 to SystemColorCount - 1.
inline constexpr unsigned SystemColorCount = 31;

// The palette colour that plays the part of system colour `index` (< SystemColorCount).
QColor systemColor(unsigned index, const QPalette& palette);

// The colour that a value names, with `palette` as the desktop's: 0x00BBGGRR a plain colour,
// 0x800000nn system colour nn. Every other value names none: a high byte other than 0x00 and
// 0x80, or an index from SystemColorCount on (0x80000100 is not system colour 0).
std::optional<QColor> decodeColor(std::uint32_t value, const QPalette& palette);

} // namespace desktop
