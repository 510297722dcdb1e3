#include "picture_item.h"

#include "qt_image_loader.h"

#include <QPainter>

#include <cmath>

namespace velograph::view {

namespace {
const QImage* decodedImage(const model::Picture& picture)
{
    const auto* decoded = dynamic_cast<const QtPicture*>(picture.image.get());
    return decoded ? &decoded->image() : nullptr;
}
} // namespace

PictureItem::PictureItem(const model::Picture& picture) : picture_(picture), image_(decodedImage(picture)) {}

void PictureItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    if (!image_ || image_->isNull())
        return;
    const double left = x.toPixel(picture_.x);
    const double right = x.toPixel(picture_.x + picture_.width());
    const double bottom = y.toPixel(picture_.y);
    const double top = y.toPixel(picture_.y + picture_.height());
    const QRectF target = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    if (!target.isValid() || !std::isfinite(target.width()) || !std::isfinite(target.height()))
        return;
    const QRectF shown = target.intersected(area);
    if (shown.isEmpty())
        return;
    // The source rectangle that lands on the shown part, so that a picture zoomed a thousand
    // times is not scaled whole.
    const double sx = image_->width() / target.width();
    const double sy = image_->height() / target.height();
    const QRectF source((shown.left() - target.left()) * sx, (shown.top() - target.top()) * sy,
        shown.width() * sx, shown.height() * sy);
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(shown, *image_, source);
    painter.restore();
}

} // namespace velograph::view
