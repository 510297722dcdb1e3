#include "band_pictures.h"

#include "line_ink.h"
#include "raster_target.h"
#include "shape_fill.h"

#include <QPainter>

#include <cmath>

namespace velograph::view {

void fillBand(QPainter& painter, const RasterTarget& target, const QPolygonF& polygon, QRectF area, QColor fill, bool antialiased)
{
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    LineInk ink;
    ShapeFill(painter, target, fill, antialiased, ink).fill(polygon);
    painter.restore();
}

void BandPictures::draw(QPainter& painter, const RasterTarget& target, const void* band, const QPolygonF& polygon,
    QRectF area, QColor fill, bool antialiased)
{
    const double ratio = target.pixelRatio;
    Entry& e = entries_[band];
    e.used = true;
    if (!target.takesKeptPictures()) {
        e.policy.forget();
        fillBand(painter, target, polygon, area, fill, antialiased);
        return;
    }
    Key key;
    key.outline.reserve(2 * std::size_t(polygon.size()));
    for (const QPointF& p : polygon) {
        key.outline.push_back(p.x());
        key.outline.push_back(p.y());
    }
    key.place = {area.left(), area.top(), area.width(), area.height(), ratio};
    key.fill = fill.rgba();
    key.antialiased = antialiased;

    switch (e.policy.next(key)) {
    case KeepOnRepeat<Key>::Step::Draw:
        fillBand(painter, target, polygon, area, fill, antialiased);
        return;
    case KeepOnRepeat<Key>::Step::Make: {
        // The picture covers the area rounded out to whole device pixels, so that its pixels
        // are the painter's.
        const QRect device(QPoint(int(std::floor(area.left() * ratio)), int(std::floor(area.top() * ratio))),
            QPoint(int(std::ceil(area.right() * ratio)) - 1, int(std::ceil(area.bottom() * ratio)) - 1));
        e.image = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
        if (e.image.isNull()) {
            e.policy.lost();
            fillBand(painter, target, polygon, area, fill, antialiased);
            return;
        }
        e.image.setDevicePixelRatio(ratio);
        e.image.fill(Qt::transparent);
        e.origin = QPointF(device.left() / ratio, device.top() / ratio);
        QPainter p(&e.image);
        p.translate(-e.origin);
        fillBand(p, RasterTarget::of(p, target.rendering), polygon, area, fill, antialiased);
        p.end();
        e.policy.kept(key);
        break;
    }
    case KeepOnRepeat<Key>::Step::Use:
        break;
    }
    painter.drawImage(e.origin, e.image);
}

void BandPictures::endPaint()
{
    std::erase_if(entries_, [](const auto& e) { return !e.second.used; });
    for (auto& [band, e] : entries_)
        e.used = false;
}

} // namespace velograph::view
