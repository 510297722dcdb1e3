#pragma once
// What a screen reader tells of the plot: its title as the name; the axes and their ranges, each
// curve (points, extent, verdict), each limit, the pictures and the markers as the description.

#include <QString>

namespace velograph::model {
class Plot;
}

namespace velograph::view {

QString accessibleName(const model::Plot& plot);
QString accessibleDescription(const model::Plot& plot);

// Gives every PlotWidget its accessible interface; installed once, on the first widget made.
void installPlotAccessibility();

} // namespace velograph::view
