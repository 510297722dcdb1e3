#pragma once
// The settings a window stores for its plot, applied when the control is created.

#include "velograph/export.h"

#include <array>
#include <string>

namespace velograph::model {

struct VELOGRAPH_EXPORT TextSetting {
    std::string text;                       // initial text
    std::string fontFamily = "MS Sans Serif";  // font family as stored
};

struct VELOGRAPH_EXPORT AxisSetting {
    double minimum = 0;         // data units
    double maximum = 1;         // data units
    std::string format = "%x";  // tick-label format
};

struct VELOGRAPH_EXPORT PlotSettings {
    std::array<TextSetting, 13> texts;  // in text-list order
    std::array<AxisSetting, 3> axes;    // X, Y, Y1
};

} // namespace velograph::model
