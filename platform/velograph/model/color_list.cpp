#include "color_list.h"

namespace velograph::model {

ColorList::ColorList(const std::shared_ptr<ChangeBus>& changes)
    : FixedList([&](ColourRole role) { return ColorSetting(changes, defaultColor(role)); })
{
}

std::uint32_t ColorList::defaultColor(ColourRole role)
{
    // An instrument-style look: the frame and texts follow the desktop, the plot area is dark.
    switch (role) {
    case ColourRole::Background: return 0x8000000F;  // the desktop's button face
    case ColourRole::PlotArea: return 0x00000000;    // black
    case ColourRole::Axes: return 0x80000008;        // the desktop's window text
    case ColourRole::Grid: return 0x00404040;        // dark grey
    case ColourRole::Texts: return 0x80000008;       // the desktop's window text
    case ColourRole::BandFill: return 0x0000C000;    // green
    case ColourRole::Measure: return 0x00FFFFFF;     // white
    case ColourRole::Outside: return 0x000000FF;     // red
    }
    return 0;
}

} // namespace velograph::model
