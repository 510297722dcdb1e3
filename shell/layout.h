#pragma once

namespace shell {

// Twips between neighbouring widgets, and between the plot and the row of widgets beside it.
inline constexpr float LayoutGap = 100;

} // namespace shell
