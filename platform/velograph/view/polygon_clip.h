#pragma once
// Filled shapes (a limit's shading, a tolerance band, a curve's fill) cut to a box before they
// reach the rasterizer, as lines are by clipPolyline: corners millions of pixels away never
// reach it, and the edges that cross the box keep their true slopes.

#include <QPolygonF>
#include <QRectF>

namespace velograph::view {

// The part of the polygon inside `box` (an axis-aligned box), edge by edge; empty when none of
// it is. A concave polygon may come back with edges doubled along the box's sides, which enclose
// nothing. Corners may lie anywhere among the finite doubles.
QPolygonF clipPolygon(const QPolygonF& polygon, const QRectF& box);

} // namespace velograph::view
