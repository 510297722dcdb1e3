#pragma once

#include <QColor>

#include <cstdint>

namespace forms {

// The colour a 0x00BBGGRR value names. 0x800000nn names the desktop's system colour nn (0..30),
// taken from the application palette; any other value with a high byte set raises
// InvalidValueError.
QColor colorFromValue(std::uint32_t value);

// The label background a window gets by default: system colour 15, the button face.
inline constexpr std::uint32_t buttonFace = 0x8000000F;

}  // namespace forms
