#pragma once
// A polyline stroked with the painter's pen: thin antialiased lines and the dense columns' bars
// written straight into the image where the paint's raster target allows it, wider pens as thin
// strands side by side, the widest through the raster engine in short runs.

#include "polyline.h"

class QPainter;

namespace velograph::view {

class ColumnBatches;
class RasterTarget;
struct StrokeScratch;

// Strokes every piece of two or more points with the painter's pen, and fills the bars with its
// colour, each widened by the pen's width beyond one pixel. `target` is the painter's, as the
// paint began; `scratch` is reused from line to line.
void strokePolyline(QPainter& painter, const Polyline& line, const RasterTarget& target, StrokeScratch& scratch);

// How a pen widens a bar of one device column: `left` and `right` whole device columns on each
// side, `grow` up and down (logical pixels), as a line of the pen's width through the same points
// would reach past a one-pixel line.
struct BarWidening {
    double device;  // a device pixel, logical pixels
    double left;
    double right;
    double grow;
};
BarWidening barWidening(double deviceWidth, double pixelRatio);

// The shares of the bars' colour in the columns beside them (see Polyline::Sides), where no
// neighbouring bar covers them anyway, as columns added to `spill`.
void addSpill(ColumnBatches& spill, const Polyline& line, const BarWidening& widening);

} // namespace velograph::view
