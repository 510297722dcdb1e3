#pragma once
// What a curve draws, in pixels, worked out without a painter: its line, the polygons of its fill
// down to zero, its steps and sticks, and the places of its points' marks. CurveItem strokes and
// fills them.

#include "drawable.h"
#include "min_max_pyramid.h"
#include "polyline.h"

#include "velograph/model/curve_data.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <functional>
#include <vector>

namespace velograph::view {

// The curve's line in logical pixels for the plot area `area`: from `pyramid` where x is even or
// never falls (see curveLine), else every point in order. `pixelRatio` is device pixels per
// logical pixel, `penWidth` the line's width in logical pixels.
void curvePixels(const model::CurveData& data, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y,
    QRectF area, double pixelRatio, bool antialiased, double penWidth, Polyline& out);

// The polygons that fill `line` down to the row `zero`, cut to `box`, each handed to `fill`.
// Pieces side by side (x rising) share polygons; pieces joined by Polyline::fillJoins are filled
// as one. No polygon has more than MaxFillPoints points.
inline constexpr std::size_t MaxFillPoints = 4096;
void fillPolygons(const Polyline& line, double zero, const QRectF& box, const std::function<void(const QPolygonF&)>& fill);

// The line drawn as steps: level to each next point's x, then up or down to it.
void toSteps(const Polyline& in, Polyline& out);

// A stick from the row `zero` to each point.
std::vector<QLineF> sticks(const Polyline& line, double zero);
// The dense columns' sticks: each bar stretched to reach the row `zero`, its sides too.
void stickBars(const Polyline& line, double zero, Polyline& out);

// The centres of the marks of `line`'s points that a mark of `size` shows within `area`, each
// once where marks would cover each other exactly.
std::vector<QPointF> markCentres(const Polyline& line, QRectF area, double size);

} // namespace velograph::view
