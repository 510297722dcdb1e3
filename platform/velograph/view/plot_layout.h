#pragma once
// Where the parts of the control go, worked out without painting: the plot area, the labels of
// each axis and the places of the titles and footnotes, for the plot as it is (its texts and
// their fonts, the axes' ranges and formats) in a control of a given size, in logical pixels at
// any pixel ratio. The view keeps the layout it made, stores the area in the plot and hands the
// layout to the paint.

#include "axis_labels.h"

#include "velograph/model/plot.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>

namespace velograph::view {

// A title or footnote where it is drawn; an empty text draws nothing.
struct FrameText {
    QString text;
    QFont font;
    QPointF at;          // a title's centre; a footnote's baseline start
    double angle = 0.0;  // degrees clockwise: the titles of the vertical axes are turned
};

struct PlotLayout {
    QSizeF size;  // the control
    model::PlotArea area;
    // The labels for the axes' ranges with the plot area at `area`; y1 is empty unless shown.
    AxisLabels x, y, y1;
    bool y1Shown = false;
    FrameText title, xTitle, yTitle, y1Title;
    std::array<FrameText, 3> footnotes;  // left, centre, right
};

// The layout of a control of `size`: the plot area that leaves room for the labels its axes need
// there and for the texts around it. Labels come from `kept` where it has them (a pan along X
// leaves the Y labels as they were); the result is the same with or without it.
PlotLayout layOutPlot(const model::Plot& plot, QSizeF size, KeptAxisLabels* kept = nullptr);

// The labels and texts around a plot area chosen elsewhere, for the ranges the axes show with it.
PlotLayout layOutAround(const model::Plot& plot, QSizeF size, const model::PlotArea& area,
    KeptAxisLabels* kept = nullptr);

} // namespace velograph::view
