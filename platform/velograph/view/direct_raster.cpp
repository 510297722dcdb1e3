#include "direct_raster.h"

#include <algorithm>
#include <array>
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
    blendRows(wholeBelow(x * scale_ + dx_), wholeBelow(top * scale_ + dy_ + 0.5), wholeBelow(bottom * scale_ + dy_ + 0.5),
        premultiplied);
}

void DirectRaster::blendColumns(int left, std::span<const int> first, std::span<const int> end, QRgb premultiplied) const
{
    const int count = int(first.size());
    // The columns inside the clip go four at a time, the others and those left over one by one.
    const int inFirst = std::clamp(clip_.left() - left, 0, count);
    int foursEnd = inFirst;
#if defined(__SSE2__)
    const int inEnd = std::clamp(clip_.right() + 1 - left, inFirst, count);
    const unsigned keep = 255u - qAlpha(premultiplied);
    const __m128i shade = _mm_set1_epi32(int(premultiplied));
    const __m128i keeps = _mm_set1_epi16(short(keep));
    for (; foursEnd + 4 <= inEnd; foursEnd += 4) {
        // Each lane writes the rows r of its column with from - 1 < r < to; the four, the rows
        // any lane writes, and all four lanes those of [allFirst, allEnd).
        std::array<int, 4> below{};
        std::array<int, 4> ends{};
        int rowFirst = clip_.bottom() + 1;
        int rowEnd = clip_.top();
        int allFirst = clip_.top();
        int allEnd = clip_.bottom() + 1;
        for (int lane = 0; lane < 4; ++lane) {
            const std::size_t j = std::size_t(foursEnd + lane);
            const int from = std::max(first[j], clip_.top());
            const int to = std::min(end[j], clip_.bottom() + 1);
            below[std::size_t(lane)] = from - 1;
            ends[std::size_t(lane)] = to;
            if (from < to) {
                rowFirst = std::min(rowFirst, from);
                rowEnd = std::max(rowEnd, to);
            }
            allFirst = std::max(allFirst, from);
            allEnd = std::min(allEnd, to);
        }
        if (rowFirst >= rowEnd)
            continue;
        if (allFirst >= allEnd)
            allFirst = allEnd = rowEnd;
        const __m128i lanesBelow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below.data()));
        const __m128i lanesEnd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ends.data()));
        QRgb* pixels = bits_ + qsizetype(rowFirst) * stride_ + left + foursEnd;
        auto someLanes = [&](int from, int to) {
            for (int row = from; row < to; ++row, pixels += stride_) {
                const __m128i r = _mm_set1_epi32(row);
                __m128i* at = reinterpret_cast<__m128i*>(pixels);
                const __m128i under = _mm_loadu_si128(at);
                const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(r, lanesBelow), _mm_cmpgt_epi32(lanesEnd, r));
                const __m128i over = keep != 0 ? blendFour(under, shade, keeps) : shade;
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(inside, over), _mm_andnot_si128(inside, under)));
            }
        };
        someLanes(rowFirst, allFirst);
        for (int row = allFirst; row < allEnd; ++row, pixels += stride_) {
            __m128i* at = reinterpret_cast<__m128i*>(pixels);
            _mm_storeu_si128(at, keep != 0 ? blendFour(_mm_loadu_si128(at), shade, keeps) : shade);
        }
        someLanes(allEnd, rowEnd);
    }
#endif
    for (int j = 0; j < count; ++j) {
        if (j < inFirst || j >= foursEnd)
            blendRows(left + j, first[std::size_t(j)], end[std::size_t(j)], premultiplied);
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
