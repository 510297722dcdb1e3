#pragma once
// The fills of tolerance bands kept as pictures between paints. An antialiased translucent
// polygon as large as a band costs the raster engine about 0.25 ms (its spans go through the
// engine's worker threads); the same fill copied from a picture costs about 0.02 ms. A band
// whose outline, area, colour and pixel ratio are what they were at the last paint is copied;
// its picture is made as KeepOnRepeat says.

#include "keep_on_repeat.h"

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>

#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace velograph::view {

class RasterTarget;

// Fills `polygon` (logical pixels) in `fill`, clipped to `area`: the band as drawn directly.
// `target` is the painter's.
void fillBand(QPainter& painter, const RasterTarget& target, const QPolygonF& polygon, QRectF area, QColor fill, bool antialiased);

class BandPictures {
public:
    // Draws the band `band` (any address that names it while it exists) as fillBand would;
    // `target` is the painter's, as the paint began.
    void draw(QPainter& painter, const RasterTarget& target, const void* band, const QPolygonF& polygon, QRectF area, QColor fill, bool antialiased);
    // Forgets the pictures of bands that were not drawn since the last call: call once a paint.
    void endPaint();

private:
    // Everything a band's picture depends on, compared exactly.
    struct Key {
        std::vector<double> outline;  // x, y of each point of the polygon
        std::vector<double> place;    // area (left, top, width, height) and the pixel ratio
        QRgb fill = 0;
        bool antialiased = false;

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        KeepOnRepeat<Key> policy;
        QImage image;
        QPointF origin;
        bool used = false;
    };

    std::map<const void*, Entry> entries_;
};

} // namespace velograph::view
