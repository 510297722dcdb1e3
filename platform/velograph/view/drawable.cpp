#include "drawable.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace velograph::view {

double pixelRatioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? std::max(1.0, device->devicePixelRatioF()) : 1.0;
}

QRectF safeBox(QRectF area)
{
    const double margin = std::max({area.width(), area.height(), 100.0});
    return area.adjusted(-margin, -margin, margin, margin);
}

} // namespace velograph::view
