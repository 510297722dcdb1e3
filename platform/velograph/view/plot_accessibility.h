#pragma once
// What a screen reader tells of the plot: its title as the name; the axes and their ranges, each
// curve (points, extent, verdict), each limit, the pictures and the markers as the description;
// while the measuring line shows, its readout as an object of its own inside the plot; and the
// legend's entries, each an object of its own after the readout.

#include <QAccessible>
#include <QString>

namespace velograph::model {
class Plot;
}

namespace velograph::view {

class PlotWidget;

QString accessibleName(const model::Plot& plot);
QString accessibleDescription(const model::Plot& plot);

// Tells screen readers what changed in the widget's plot since they were last told, or since a
// screen reader first looked at it: the name when it changed; the description when anything in
// it changed but the curves' extents (a verdict, the curves, limits or pictures present, a range,
// a text), since new data within the same verdicts would otherwise be told on every tick; and
// the measuring readout when it shows, changes or goes. Everything is read afresh when a screen
// reader asks, so what is not told is never stale. The events go to `update`: Qt's, or a test's.
using AccessibilityUpdate = void (*)(QAccessibleEvent* event);
void tellScreenReaders(PlotWidget& widget, AccessibilityUpdate update = &QAccessible::updateAccessibility);

// Gives every PlotWidget its accessible interface; installed once, on the first widget made.
void installPlotAccessibility();

} // namespace velograph::view
