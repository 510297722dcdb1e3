#include "color_resolution.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

bool isSystemColor(std::uint32_t value)
{
    return (value & 0xFF000000u) == 0x80000000u;
}

namespace {
QColor systemColor(unsigned index, const QPalette& p)
{
    // The desktop's classic colour indices, each given the palette role that plays its part.
    switch (index) {
    case 0: return p.color(QPalette::Active, QPalette::Button);        // scroll bar
    case 1: return p.color(QPalette::Active, QPalette::Window);        // desktop
    case 2: return p.color(QPalette::Active, QPalette::Highlight);     // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Highlight);   // inactive caption
    case 4: return p.color(QPalette::Active, QPalette::Window);        // menu
    case 5: return p.color(QPalette::Active, QPalette::Base);          // window
    case 6: return p.color(QPalette::Active, QPalette::Shadow);        // window frame
    case 7: return p.color(QPalette::Active, QPalette::WindowText);    // menu text
    case 8: return p.color(QPalette::Active, QPalette::Text);          // window text
    case 9: return p.color(QPalette::Active, QPalette::HighlightedText); // caption text
    case 10: return p.color(QPalette::Active, QPalette::Window);       // active border
    case 11: return p.color(QPalette::Inactive, QPalette::Window);     // inactive border
    case 12: return p.color(QPalette::Active, QPalette::Dark);         // application workspace
    case 13: return p.color(QPalette::Active, QPalette::Highlight);    // highlight
    case 14: return p.color(QPalette::Active, QPalette::HighlightedText); // highlight text
    case 15: return p.color(QPalette::Active, QPalette::Button);       // button face
    case 16: return p.color(QPalette::Active, QPalette::Dark);         // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);       // grey text
    case 18: return p.color(QPalette::Active, QPalette::ButtonText);   // button text
    case 19: return p.color(QPalette::Inactive, QPalette::HighlightedText); // inactive caption text
    case 20: return p.color(QPalette::Active, QPalette::Light);        // button highlight
    case 21: return p.color(QPalette::Active, QPalette::Shadow);       // 3-D dark shadow
    case 22: return p.color(QPalette::Active, QPalette::Midlight);     // 3-D light
    case 23: return p.color(QPalette::Active, QPalette::ToolTipText);  // tooltip text
    case 24: return p.color(QPalette::Active, QPalette::ToolTipBase);  // tooltip background
    default: return p.color(QPalette::Active, QPalette::WindowText);
    }
}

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
    if (isSystemColor(value))
        return systemColor(value & 0xFFu, palette);
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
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
