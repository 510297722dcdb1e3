#pragma once
// Pixels blended straight into the image a painter draws on. The raster engine draws a vertical
// run of one device pixel's width as a line of single-pixel spans, and an antialiased thin line
// as one blended span per pixel: the dense columns of a large curve and the line of a small one
// are tens of thousands of them, and written here they cost what their pixels cost.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velograph::view {

class LineInk;

// Rows known to hold one colour exactly in both of two neighbouring device columns (the solid
// bars of a dense curve), where they lie inside the clip they were written in: pair j, columns
// first + j and first + j + 1, over device rows [rows[j][0], rows[j][1]) (empty when the second
// is not above the first).
struct OwnColourRows {
    int first = 0;
    std::vector<std::array<int, 2>> rows;
};

class DirectRaster {
public:
    // Writes into `image` (32-bit pixels, premultiplied or opaque), whose device pixels are
    // logical pixels × `scale` + `shift`, within `clip` (device pixels, inside the image). See
    // RasterTarget for when a painter's device may be written so.
    DirectRaster(QImage& image, double scale, QPointF shift, QRect clip);

    // Blends `premultiplied` over the device pixels of the column at logical x, between the
    // logical rows `top` and `bottom` (which lie on device pixel edges), as an aliased one-pixel
    // line from (x, top) to (x, bottom) does.
    void blendColumn(double x, double top, double bottom, QRgb premultiplied) const;
    // The same for device rows [first, end) of device column `column`, within the clip.
    void blendRows(int column, int first, int end, QRgb premultiplied) const;
    // The same for rows [first[j], end[j]) of each device column left + j: what blendRows() of
    // each column writes, four neighbouring columns at a time.
    void blendColumns(int left, std::span<const int> first, std::span<const int> end, QRgb premultiplied) const;

    // Blends an antialiased line one device pixel wide in `ink`'s colour through `count` points
    // (logical pixels)
    // as the raster engine's cosmetic pen draws it: at each pixel step along a segment's major
    // axis, the colour is shared between the two pixels across the line whose centres its centre
    // lies between. Each segment takes the steps whose pixel centres lie in [start, end) of its
    // major axis, so that a joint is drawn once. Points that are not finite break the line.
    // With `own`, rows of the ink's own colour, steep steps whose two pixels lie there are left
    // alone when the ink leaves that colour as it is (LineInk::leavesOwnColour): the same bytes.
    void blendLine(const QPointF* points, std::size_t count, const LineInk& ink, const OwnColourRows* own = nullptr) const;

    // Writes `picture` (device pixels, at the painter's pixel ratio) with its top left corner on
    // the logical origin, each row r taken from its row sourceRows[r], as drawing it with the
    // source composition does. Writes nothing and returns false when the picture's format or
    // ratio is not the image's, or it does not lie whole inside the clip.
    bool copyRows(const QImage& picture, std::span<const int> sourceRows) const;

    // Blends the closed polygon through `count` points (logical pixels) in `ink`'s colour as the
    // raster engine's antialiased fill (odd-even) draws it, pixel for pixel: each pixel at the
    // share of its area inside, with the corners on the engine's grid of 1/64 pixel and the
    // edges cut where the engine cuts them. Built column by column, so that it costs the edges'
    // pieces in each column and the pixels filled. A polygon with a corner that is not finite
    // draws nothing.
    void fillPolygon(const QPointF* points, std::size_t count, const LineInk& ink) const;
    // Device pixels are logical pixels × scale() + shift().
    double scale() const { return scale_; }
    QPointF shift() const { return QPointF(dx_, dy_); }
    // The image's format.
    QImage::Format format() const { return format_; }
    // The one value of every pixel of `rect` (device pixels), or none when it has more than one
    // or does not lie whole inside the clip.
    std::optional<QRgb> plainValue(QRect rect) const;
    // Writes the pixels of `picture` (of the image's format) with its top left corner on device
    // pixel `at`. Writes nothing and returns false unless it lies whole inside the clip.
    bool copyAt(const QImage& picture, QPoint at) const;

private:
    void blendSegment(double x0, double y0, double x1, double y1, const LineInk& ink, const OwnColourRows* own) const;

    QRgb* bits_ = nullptr;     // the image's pixels, rows `stride_` pixels apart
    qsizetype stride_ = 0;
    double scale_ = 1.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    QRect clip_;  // device pixels
    QImage::Format format_ = QImage::Format_Invalid;
};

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

#if defined(__SSE2__)
// premultiplied + under × keep / 255 on each byte of four pixels, rounded as byteMul() rounds it;
// `keeps` holds keep in every 16-bit lane.
inline __m128i blendFour(__m128i under, __m128i premultiplied, __m128i keeps)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), keeps);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), keeps);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
    return _mm_add_epi8(_mm_packus_epi16(lo, hi), premultiplied);
}
#endif

inline void DirectRaster::blendRows(int column, int first, int end, QRgb premultiplied) const
{
    if (column < clip_.left() || column > clip_.right())
        return;
    first = std::max(first, clip_.top());
    end = std::min(end, clip_.bottom() + 1);
    const unsigned keep = 255u - qAlpha(premultiplied);
    QRgb* p = bits_ + qsizetype(first) * stride_ + column;
    if (keep == 0) {
        for (int row = first; row < end; ++row, p += stride_)
            *p = premultiplied;
        return;
    }
    int row = first;
#if defined(__SSE2__)
    // Four rows at a time: one multiply for the four pixels' channels.
    const qsizetype s = stride_;
    const __m128i shade = _mm_set1_epi32(int(premultiplied));
    const __m128i keeps = _mm_set1_epi16(short(keep));
    for (; row + 4 <= end; row += 4, p += 4 * s) {
        const __m128i under = _mm_unpacklo_epi64(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[0])), _mm_cvtsi32_si128(int(p[s]))),
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[2 * s])), _mm_cvtsi32_si128(int(p[3 * s]))));
        const __m128i over = blendFour(under, shade, keeps);
        p[0] = QRgb(_mm_cvtsi128_si32(over));
        p[s] = QRgb(_mm_cvtsi128_si32(_mm_srli_si128(over, 4)));
        p[2 * s] = QRgb(_mm_cvtsi128_si32(_mm_srli_si128(over, 8)));
        p[3 * s] = QRgb(_mm_cvtsi128_si32(_mm_srli_si128(over, 12)));
    }
#endif
    for (; row < end; ++row, p += stride_)
        *p = premultiplied + byteMul(*p, keep);
}

} // namespace velograph::view
