#pragma once
// The one drawing contract: everything the control draws inside or around its plot area draws
// itself through this call, from scale maps and the plot area, in the painter's logical pixels.

#include "velograph/model/scale_map.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace velograph::view {

// The one map of data values to pixels, shared with the object model.
using model::ScaleMap;

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const = 0;
};

// Device pixels per logical pixel of the painter's device (1 when it has none).
double pixelRatioOf(const QPainter& painter);

// The centre of the device pixel under a logical point: small symmetric shapes (markers) drawn
// around it come out the same wherever they fall, instead of smeared over a pixel boundary.
QPointF pixelCentre(QPointF logical, double pixelRatio);

// The box that coordinates are clipped to before they reach the rasterizer: the plot area with a
// margin, so that lines leaving the area keep their slope.
QRectF safeBox(QRectF area);

} // namespace velograph::view
