#include "raster_columns.h"

#include <QPaintEngine>
#include <QRegion>

#include <cmath>

namespace velograph::view {

namespace {
// x·a/255 on each byte of a pixel, rounded as the raster engine rounds it.
inline QRgb byteMul(QRgb x, unsigned a)
{
    unsigned t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

bool whole(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}
} // namespace

std::optional<RasterColumns> RasterColumns::of(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0) || !whole(t.m11()) || !whole(t.dx())
        || !whole(t.dy()))
        return std::nullopt;
    RasterColumns out;
    out.image_ = image;
    out.scale_ = t.m11();
    out.dx_ = t.dx();
    out.dy_ = t.dy();
    out.clip_ = image->rect();
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() != 1)
            return std::nullopt;
        out.clip_ &= t.mapRect(QRectF(clip.boundingRect())).toAlignedRect();
    }
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return std::nullopt;
        out.clip_ &= system.boundingRect();
    }
    return out;
}

void RasterColumns::blend(double x, double top, double bottom, QRgb premultiplied) const
{
    const int column = int(std::floor(x * scale_ + dx_));
    if (column < clip_.left() || column > clip_.right())
        return;
    const int first = std::max(clip_.top(), int(std::lround(top * scale_ + dy_)));
    const int last = std::min(clip_.bottom() + 1, int(std::lround(bottom * scale_ + dy_)));
    const unsigned keep = 255u - qAlpha(premultiplied);
    const qsizetype stride = image_->bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* p = reinterpret_cast<QRgb*>(image_->bits()) + qsizetype(first) * stride + column;
    if (keep == 0) {
        for (int row = first; row < last; ++row, p += stride)
            *p = premultiplied;
    } else {
        for (int row = first; row < last; ++row, p += stride)
            *p = premultiplied + byteMul(*p, keep);
    }
}

} // namespace velograph::view
