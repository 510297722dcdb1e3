#pragma once
// The plot's colours, one for each role below.

#include "velograph/export.h"

#include "color_setting.h"
#include "fixed_list.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velograph::model {

// What each colour of the list paints; the value is its number in the list.
enum class ColourRole : std::size_t {
    Background = 0,  // the control around the plot area
    PlotArea = 1,    // the plot area
    Axes = 2,        // axes, ticks and tick labels
    Grid = 3,        // grid lines
    Texts = 4,       // titles and footnotes
    BandFill = 5,    // tolerance band fill, drawn translucent
    Measure = 6,     // the measuring line and its readout
    Outside = 7,     // marks of points outside their limits
};

class VELOGRAPH_EXPORT ColorList : public FixedList<ColorSetting, ColourRole, 8> {
public:
    explicit ColorList(const std::shared_ptr<ChangeBus>& changes);

    // What each colour reads until a program sets it.
    static std::uint32_t defaultColor(ColourRole role);
};

} // namespace velograph::model
