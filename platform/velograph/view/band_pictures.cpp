#include "band_pictures.h"

#include "drawable.h"

#include <QPainter>

#include <cmath>

namespace velograph::view {

void fillBand(QPainter& painter, const QPolygonF& polygon, QRectF area, QColor fill, bool antialiased)
{
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
    painter.restore();
}

void BandPictures::draw(QPainter& painter, const void* band, const QPolygonF& polygon, QRectF area, QColor fill,
    bool antialiased)
{
    const double ratio = pixelRatioOf(painter);
    Key key;
    key.outline.reserve(2 * std::size_t(polygon.size()));
    for (const QPointF& p : polygon) {
        key.outline.push_back(p.x());
        key.outline.push_back(p.y());
    }
    key.place = {area.left(), area.top(), area.width(), area.height(), ratio};
    key.fill = fill.rgba();
    key.antialiased = antialiased;

    Entry& e = entries_[band];
    e.used = true;
    // Only a painter that maps logical pixels straight to device pixels can take a copy.
    const bool copyable = painter.worldTransform().isIdentity() && ratio > 0;
    if (!copyable || !(e.valid && e.key == key)) {
        if (!copyable || !(key == e.lastMiss)) {
            e.lastMiss = std::move(key);
            e.valid = false;
            fillBand(painter, polygon, area, fill, antialiased);
            return;
        }
        // The second paint in a row with this outline: keep it. The picture covers the area
        // rounded out to whole device pixels, so that its pixels are the painter's.
        const QRect device(QPoint(int(std::floor(area.left() * ratio)), int(std::floor(area.top() * ratio))),
            QPoint(int(std::ceil(area.right() * ratio)) - 1, int(std::ceil(area.bottom() * ratio)) - 1));
        e.image = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
        if (e.image.isNull()) {
            e.valid = false;
            fillBand(painter, polygon, area, fill, antialiased);
            return;
        }
        e.image.setDevicePixelRatio(ratio);
        e.image.fill(Qt::transparent);
        e.origin = QPointF(device.left() / ratio, device.top() / ratio);
        QPainter p(&e.image);
        p.translate(-e.origin);
        fillBand(p, polygon, area, fill, antialiased);
        p.end();
        e.key = std::move(key);
        e.valid = true;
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
