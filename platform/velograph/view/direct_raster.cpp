#include "direct_raster.h"

#include <QPaintEngine>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velograph::view {

namespace {
bool whole(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// A device coordinate as a whole number, held (NaN too) within reach of any image so that it
// converts; floor is an inline instruction where lround is a call.
int wholeBelow(double v)
{
    return int(std::floor(v > -1e9 ? (v < 1e9 ? v : 1e9) : -1e9));
}
} // namespace

std::optional<DirectRaster> DirectRaster::of(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.opacity() != 1.0)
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
    DirectRaster out;
    out.bits_ = reinterpret_cast<QRgb*>(image->bits());
    out.stride_ = image->bytesPerLine() / qsizetype(sizeof(QRgb));
    out.scale_ = t.m11();
    out.dx_ = t.dx();
    out.dy_ = t.dy();
    out.clip_ = image->rect();
    out.format_ = image->format();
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

void DirectRaster::blendColumn(double x, double top, double bottom, QRgb premultiplied) const
{
    const int column = wholeBelow(x * scale_ + dx_);
    if (column < clip_.left() || column > clip_.right())
        return;
    const int first = std::max(clip_.top(), wholeBelow(top * scale_ + dy_ + 0.5));
    const int last = std::min(clip_.bottom() + 1, wholeBelow(bottom * scale_ + dy_ + 0.5));
    const unsigned keep = 255u - qAlpha(premultiplied);
    QRgb* p = bits_ + qsizetype(first) * stride_ + column;
    if (keep == 0) {
        for (int row = first; row < last; ++row, p += stride_)
            *p = premultiplied;
    } else {
        for (int row = first; row < last; ++row, p += stride_)
            *p = premultiplied + byteMul(*p, keep);
    }
}

bool DirectRaster::copyRows(const QImage& picture, std::span<const int> sourceRows) const
{
    const QRect target(int(std::lround(dx_)), int(std::lround(dy_)), picture.width(), picture.height());
    if (picture.format() != format_ || picture.devicePixelRatio() != scale_ || !clip_.contains(target)
        || sourceRows.size() != std::size_t(picture.height()))
        return false;
    const std::size_t bytes = std::size_t(picture.width()) * sizeof(QRgb);
    QRgb* to = bits_ + qsizetype(target.top()) * stride_ + target.left();
    for (const int row : sourceRows) {
        std::memcpy(to, picture.constScanLine(row), bytes);
        to += stride_;
    }
    return true;
}

} // namespace velograph::view
