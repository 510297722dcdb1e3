#pragma once
// How one marker and its arrow look: the marker's shape in each style, and the arrow as one
// polygon, shaft and head together, with the outline that markers of little contrast with the
// plot area get (so that pure blue on black still shows). MarkerLayer draws them.

#include "drawable.h"

#include "velograph/model/marker.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>

namespace velograph::view {

// Marker size, logical pixels: the width of a style's shape, and of the dot of style 1.
inline constexpr double MarkerSize = 7.0;
inline constexpr double DotSize = 3.0;
// Arrow shaft width, and the head's share of the arrow with its bounds, logical pixels.
inline constexpr double ArrowPen = 1.5;
inline constexpr double ArrowHeadShare = 0.4;
inline constexpr double ArrowHeadMin = 3.0;
inline constexpr double ArrowHeadMax = 8.0;
// Half the width of the head's base, as a share of the head's length.
inline constexpr double ArrowHeadHalfWidth = 0.45;
// The outline of low-contrast markers and arrows: how far it reaches beyond the shape, logical
// pixels, its colour, and the contrast ratio below which a colour gets it (pure blue on black is
// about 2.4).
inline constexpr double OutlineWidth = 1.0;
inline constexpr double LowContrast = 3.0;
inline const QColor OutlineColor{0xC0, 0xC0, 0xC0};

// Whether a marker or arrow of `color` on `plotArea` gets the light outline.
bool needsOutline(const QColor& color, const QColor& plotArea);

// A marker's shape around `c` in its style; `filled` tells whether it is filled or stroked with a
// one-pixel pen.
QPainterPath markerPath(model::MarkerStyle style, QPointF c, bool& filled);

// How far a marker of that style reaches from its centre, logical pixels.
double markerRadius(model::MarkerStyle style);

// The arrow of a marker at `at` (pixels) as one polygon, empty when nothing of it shows: its
// angle in data space turned into a screen direction through both scales (y up), its length in
// data units of X from the marker's centre. It starts at the marker's rim, `rim` pixels out:
// inside, it would vanish in the marker's own colour, and an inward head touches the rim. The
// head's tip is exactly at the arrow's end.
QPolygonF arrowShape(const model::Arrow& arrow, QPointF at, double rim, const ScaleMap& x, const ScaleMap& y);

// The polygon grown outwards by `by` pixels on every side, corners mitred (up to four times
// `by`, so that a head's outline is as pointed as the head).
QPolygonF grown(const QPolygonF& polygon, double by);

} // namespace velograph::view
