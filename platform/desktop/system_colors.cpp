#include "desktop/system_colors.h"

#include <array>

namespace desktop {
namespace {

struct Role {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Each classic index onto the nearest palette role. The desktop (1) and the application
// workspace (12) have no palette role; the dark window colour stands in for them.
constexpr std::array<Role, SystemColorCount> roles{{
    {QPalette::Active, QPalette::Mid},                // 0 scroll bar
    {QPalette::Active, QPalette::Dark},               // 1 desktop
    {QPalette::Active, QPalette::Highlight},          // 2 active caption
    {QPalette::Inactive, QPalette::Mid},              // 3 inactive caption
    {QPalette::Active, QPalette::Window},             // 4 menu
    {QPalette::Active, QPalette::Base},               // 5 window
    {QPalette::Active, QPalette::Shadow},             // 6 window frame
    {QPalette::Active, QPalette::WindowText},         // 7 menu text
    {QPalette::Active, QPalette::Text},               // 8 window text: text on the window colour (5)
    {QPalette::Active, QPalette::HighlightedText},    // 9 caption text
    {QPalette::Active, QPalette::Button},             // 10 active border
    {QPalette::Inactive, QPalette::Button},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::WindowText},       // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::WindowText},       // 19 inactive caption text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tool tip background
    {QPalette::Active, QPalette::Button},             // 25 (unassigned) button face
    {QPalette::Active, QPalette::Link},               // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},          // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},              // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},          // 29 highlighted menu item
    {QPalette::Active, QPalette::Window},             // 30 menu bar
}};

} // namespace

QColor systemColor(unsigned index, const QPalette& palette)
{
    const Role& r = roles.at(index);
    return palette.color(r.group, r.role);
}

std::optional<QColor> decodeColor(std::uint32_t value, const QPalette& palette)
{
    const std::uint32_t form = value & 0xFF000000u;
    const std::uint32_t rest = value & 0x00FFFFFFu;
    if (form == 0)
        return QColor(int(rest & 0xFFu), int((rest >> 8) & 0xFFu), int(rest >> 16));
    if (form == 0x80000000u && rest < SystemColorCount)
        return systemColor(rest, palette);
    return std::nullopt;
}

} // namespace desktop
