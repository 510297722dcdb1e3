#pragma once
// The legend: one entry per curve, limit and tolerance band, each a sample of its line or fill
// and its name, in a box inside a corner of the plot area or outside it, to the right or below.
// Worked out without painting, as the rest of the layout is: an outside legend takes its room
// from the control before the plot is laid out in what is left.

#include "plot_layout.h"
#include "plot_types.h"

#include "velograph/model/plot.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace velograph::view {

struct LegendEntry {
    enum class Kind { Curve, Limit, Band };

    Kind kind = Kind::Curve;
    QString name;         // whole, as a screen reader reads it
    QString label;        // as drawn: cut with an ellipsis where it would make the legend too wide
    QColor line;          // the line sample's colour; invalid for a band (a fill only)
    bool dashed = false;  // a limit without a colour of its own is drawn dashed
    QColor fill;          // the fill sample's colour with its opacity; invalid: no fill
    bool shown = true;    // a hidden curve's entry is drawn faded
    const model::Curve* curve = nullptr;  // the curve a click on a curve's entry hides or shows
    QRectF box;           // the entry as placed, logical pixels of the control: what a click hits
};

struct Legend {
    LegendPosition position = LegendPosition::None;
    QFont font;
    QRectF box;  // the whole legend, logical pixels; empty when there is none
    std::vector<LegendEntry> entries;
};

// A control's layout with its legend.
struct LegendedLayout {
    PlotLayout plot;
    Legend legend;
};

// The entries of the plot in the order a reader meets them: each curve, its band and its limits,
// then the plot's own band and limits. Limits added as not drawn have none; a band has one while
// bands are filled. `palette` resolves the desktop's colours.
std::vector<LegendEntry> legendEntries(const model::Plot& plot, const QPalette& palette);

// The control of `size` laid out with a legend at `position` (None: the plain layout, exactly).
LegendedLayout layOutWithLegend(const model::Plot& plot, const QPalette& palette, LegendPosition position,
    QSizeF size, KeptAxisLabels* kept = nullptr);

// Draws the legend over the painted plot: on the plot area's colour inside it, on the control's
// background outside.
void drawLegend(QPainter& painter, const Legend& legend, const model::Plot& plot, const QPalette& palette);

// The index of the entry under `point` (logical pixels), or -1.
int legendEntryAt(const Legend& legend, QPointF point);

} // namespace velograph::view
