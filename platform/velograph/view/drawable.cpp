#include "drawable.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velograph::view {

double pixelRatioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? std::max(1.0, device->devicePixelRatioF()) : 1.0;
}

QPointF pixelCentre(QPointF logical, double pixelRatio)
{
    return {(std::floor(logical.x() * pixelRatio) + 0.5) / pixelRatio, (std::floor(logical.y() * pixelRatio) + 0.5) / pixelRatio};
}

QRectF safeBox(QRectF area)
{
    const double margin = std::max({area.width(), area.height(), 100.0});
    return area.adjusted(-margin, -margin, margin, margin);
}

} // namespace velograph::view
