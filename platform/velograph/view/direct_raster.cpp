#include "direct_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velograph::view {

namespace {
// A device coordinate as a whole number, held (NaN too) within reach of any image so that it
// converts; floor is an inline instruction where lround is a call.
int wholeBelow(double v)
{
    return int(std::floor(v > -1e9 ? (v < 1e9 ? v : 1e9) : -1e9));
}
} // namespace

DirectRaster::DirectRaster(QImage& image, double scale, QPointF shift, QRect clip)
    : bits_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
      scale_(scale), dx_(shift.x()), dy_(shift.y()), clip_(clip & image.rect()), format_(image.format())
{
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

std::optional<QRgb> DirectRaster::plainValue(QRect rect) const
{
    if (rect.isEmpty() || !clip_.contains(rect))
        return std::nullopt;
    const QRgb value = bits_[qsizetype(rect.top()) * stride_ + rect.left()];
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* row = bits_ + qsizetype(y) * stride_;
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (row[x] != value)
                return std::nullopt;
    }
    return value;
}

bool DirectRaster::copyAt(const QImage& picture, QPoint at) const
{
    const QRect target(at, picture.size());
    if (picture.format() != format_ || !clip_.contains(target))
        return false;
    const std::size_t bytes = std::size_t(picture.width()) * sizeof(QRgb);
    for (int r = 0; r < picture.height(); ++r)
        std::memcpy(bits_ + qsizetype(at.y() + r) * stride_ + at.x(), picture.constScanLine(r), bytes);
    return true;
}

} // namespace velograph::view
