#pragma once
// The frame's lines and edges on whole device pixels. At a device pixel ratio of 1.25 or 1.5 a
// one-pixel line stroked in logical pixels covers 1.25 or 1.5 device pixels, and comes out one or
// two pixels wide, or blended, depending on where it falls. Here every line of the frame is the
// same whole number of device pixels wide, and every edge of the plot area lies on a pixel
// boundary, at any ratio.
//
// Lines are axis-parallel QLineF in logical pixels: a line at x from y1 to y2 covers the columns
// of x (lineWidth() of them, the first being the device column under x less half the width) and
// the rows between the pixel boundaries nearest to y1 and y2.

#include "raster_target.h"

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QRectF>

#include <vector>

class QPainter;

namespace velograph::view {

class PixelGrid {
public:
    // The grid of the painter's device as its transform maps logical pixels onto it. A transform
    // that rotates, shears or scales the axes differently has no such grid: then lines are
    // stroked one logical pixel wide and rectangles pass through as they are.
    explicit PixelGrid(const QPainter& painter);
    // The same from the paint's target.
    explicit PixelGrid(const RasterTarget& target);

    // Whether the painter maps logical pixels onto device pixels by one scale and a shift.
    bool aligned() const { return aligned_; }
    // Device pixels across a one-pixel line: the ratio rounded, at least 1.
    int lineWidth() const { return lineWidth_; }
    // `r` (logical) with each edge moved to the nearest device pixel boundary.
    QRectF snapped(QRectF r) const;
    // The first device column (row) that a line at logical x (y) covers; lines with the same
    // first column (row) light the same pixels. Meaningful only where aligned().
    int columnOf(double x) const { return firstX(x); }
    int rowOf(double y) const { return firstY(y); }
    // Fills each of `lines` in `colour`; a line that is not axis-parallel is stroked.
    void fillLines(QPainter& painter, const std::vector<QLineF>& lines, QColor colour) const;
    // Axis-parallel `lines` as dots in `colour`: squares of lineWidth() device pixels, two widths
    // apart, from each line's start.
    void fillDotted(QPainter& painter, const std::vector<QLineF>& lines, QColor colour) const;
    // Fills a border lineWidth() device pixels wide just outside `r` snapped.
    void fillBorder(QPainter& painter, QRectF r, QColor colour) const;
    // Fills a border `width` logical pixels wide, in whole device pixels, just inside `r` snapped.
    void fillInnerBorder(QPainter& painter, QRectF r, QColor colour, double width) const;
    // Fills `r` snapped in `fill` with the upright `lines` in `colour` over it, cut to it, as
    // fillRect and fillLines would, but in one pass over its rows. Returns false and draws nothing
    // where that is not sure to light the same pixels: a colour not opaque, a target where a
    // texture does not fill exactly (see RasterTarget); the caller then fills and draws as usual.
    bool fillWithUprights(QPainter& painter, QRectF r, QColor fill, const std::vector<QLineF>& lines, QColor colour) const;

private:
    // Whole device pixels across a line `logical` pixels wide, at least 1.
    int devicePixels(double logical) const;
    // The device pixel boundary nearest to a logical coordinate.
    int edgeX(double x) const;
    int edgeY(double y) const;
    // The first device column (row) of a line at logical x (y).
    int firstX(double x) const;
    int firstY(double y) const;
    // Fills the ring `w` device pixels wide inside the device rectangle [x0, x1) × [y0, y1).
    void fillRing(QPainter& painter, int x0, int y0, int x1, int y1, int w, QColor colour) const;
    // The logical rectangle of device pixels [x0, x1) × [y0, y1).
    QRectF logical(int x0, int y0, int x1, int y1) const;

    bool aligned_ = false;
    bool texturesFillExactly_ = false;
    QRect device_;  // the device's pixels where textures fill exactly (then it is an image)
    double scale_ = 1.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    int lineWidth_ = 1;
};

} // namespace velograph::view
