#include "color_list.h"
#include "model_error.h"

#include <utility>

namespace velograph::model {

namespace {
template <std::size_t... I>
std::array<ColorSetting, sizeof...(I)> makeItems(const std::shared_ptr<Context>& context, std::index_sequence<I...>)
{
    return {ColorSetting(context, ColorList::defaultColor(I))...};
}
} // namespace

ColorList::ColorList(const std::shared_ptr<Context>& context)
    : items_(makeItems(context, std::make_index_sequence<Size>()))
{
}

ColorSetting& ColorList::item(std::size_t index)
{
    checkIndex(index, Size);
    return items_[index];
}

const ColorSetting& ColorList::item(std::size_t index) const
{
    checkIndex(index, Size);
    return items_[index];
}

std::uint32_t ColorList::defaultColor(std::size_t index)
{
    // An instrument-style look: the frame and texts follow the desktop, the plot area is dark.
    switch (index) {
    case 0: return 0x8000000F;  // control background: the desktop's button face
    case 1: return 0x00000000;  // plot area: black
    case 2: return 0x80000008;  // axes and tick labels: the desktop's window text
    case 3: return 0x00404040;  // grid: dark grey
    case 4: return 0x80000008;  // texts: the desktop's window text
    case 5: return 0x0000C000;  // band fill: green, drawn translucent
    case 6: return 0x00FFFFFF;  // measuring line: white
    case 7: return 0x000000FF;  // points outside their limits: red
    default: return 0;
    }
}

} // namespace velograph::model
