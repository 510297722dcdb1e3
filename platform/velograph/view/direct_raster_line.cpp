#include "direct_raster.h"
#include "line_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velograph::view {

namespace {
// Positions across a line are stepped in fixed point with this many fraction bits: a segment
// across a 16k-pixel image drifts from the true line by less than a millionth of a pixel.
constexpr int FractionBits = 32;
constexpr double Unit = double(std::int64_t(1) << FractionBits);

using Ink = LineInk;

inline void blendPixel(QRgb* p, const Ink& ink, unsigned coverage)
{
    *p = ink.shade[coverage] + byteMul(*p, ink.keep[coverage]);
}

// Two pixels side by side in one row, at coverages 255 − c and c: one multiply for both.
inline void blendPair(QRgb* p, const Ink& ink, unsigned c)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    __m128i t = _mm_mullo_epi16(under, _mm_load_si128(reinterpret_cast<const __m128i*>(ink.pairKeep[c].data())));
    // t/255 rounded as byteMul rounds it: (t + t/256 + 128) / 256.
    t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(128)), 8);
    const __m128i shades = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&ink.pairShade[c]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_add_epi8(_mm_packus_epi16(t, zero), shades));
#else
    blendPixel(p, ink, 255u - c);
    blendPixel(p + 1, ink, c);
#endif
}

// The steps of one segment: `count` pixel steps along its major axis from `major`, at `minor`
// across it (fixed point, relative to the pixel centres) rising by `slope` a step. Steep lines
// step down the rows, the others along the columns; the pixels across lie in
// [minorFirst, minorEnd). With `Own` (steep lines only), steps whose pair of pixels lies in
// `own`'s rows of the ink's own colour are left alone: the lines between a dense curve's
// columns run almost wholly through its solid bars, and blending there gives the same bytes.
template <bool Steep, bool Own>
void blendSteps(QRgb* bits, qsizetype stride, int major, int count, std::int64_t minor, std::int64_t slope,
    int minorFirst, int minorEnd, const Ink& ink, const OwnColourRows* own)
{
    static_assert(Steep || !Own);
    const std::array<int, 2>* ownRows = Own ? own->rows.data() : nullptr;
    const int ownFirst = Own ? own->first : 0;
    const unsigned ownCount = Own ? unsigned(own->rows.size()) : 0u;
    const qsizetype along = Steep ? stride : 1;   // from one step to the next
    const qsizetype across = Steep ? 1 : stride;  // from one pixel across the line to the next
    // Steps whose pair of pixels lies whole inside the clip (most of them) take one comparison.
    const unsigned pairs = Steep && minorEnd - 1 > minorFirst ? unsigned(minorEnd - 1 - minorFirst) : 0u;
    QRgb* step = bits + qsizetype(major) * along;
    for (int s = 0; s < count; ++s, minor += slope, step += along) {
        const int m = int(minor >> FractionBits);
        const unsigned share = unsigned(minor >> (FractionBits - 8)) & 0xffu;
        if (Steep && unsigned(m - minorFirst) < pairs) {
            if (Own) {
                const unsigned j = unsigned(m - ownFirst);
                if (j < ownCount && major + s >= ownRows[j][0] && major + s < ownRows[j][1]) {
                    // On to the last step in these rows whose pixels stay in the same columns.
                    std::int64_t skip = std::min(ownRows[j][1] - (major + s), count - s);
                    const std::int64_t left = std::int64_t(m) * (std::int64_t(1) << FractionBits);
                    if (slope > 0)
                        skip = std::min(skip, (left + (std::int64_t(1) << FractionBits) - minor + slope - 1) / slope);
                    else if (slope < 0)
                        skip = std::min(skip, (minor - left) / -slope + 1);
                    s += int(skip) - 1;
                    minor += slope * (skip - 1);
                    step += along * (skip - 1);
                    continue;
                }
            }
            blendPair(step + m, ink, share);
            continue;
        }
        if (m >= minorFirst && m < minorEnd)
            blendPixel(step + qsizetype(m) * across, ink, 255u - share);
        if (share != 0 && m + 1 >= minorFirst && m + 1 < minorEnd)
            blendPixel(step + qsizetype(m + 1) * across, ink, share);
    }
}
} // namespace

void DirectRaster::blendLine(const QPointF* points, std::size_t count, const LineInk& ink, const OwnColourRows* own) const
{
    if (count < 2 || qAlpha(ink.colour()) == 0)
        return;
    if (own && (own->rows.empty() || !ink.leavesOwnColour))
        own = nullptr;
    double x0 = points[0].x() * scale_ + dx_;
    double y0 = points[0].y() * scale_ + dy_;
    for (std::size_t i = 1; i < count; ++i) {
        const double x1 = points[i].x() * scale_ + dx_;
        const double y1 = points[i].y() * scale_ + dy_;
        blendSegment(x0, y0, x1, y1, ink, own);
        x0 = x1;
        y0 = y1;
    }
}

void DirectRaster::blendSegment(double x0, double y0, double x1, double y1, const Ink& ink, const OwnColourRows* own) const
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    double a0 = steep ? y0 : x0;
    double a1 = steep ? y1 : x1;
    double b0 = steep ? x0 : y0;
    double b1 = steep ? x1 : y1;
    if (a0 == a1)
        return;
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double slope = (b1 - b0) / (a1 - a0);  // at most 1 in size
    const int majorFirst = steep ? clip_.top() : clip_.left();
    const int majorEnd = (steep ? clip_.bottom() : clip_.right()) + 1;
    const int minorFirst = steep ? clip_.left() : clip_.top();
    const int minorEnd = (steep ? clip_.right() : clip_.bottom()) + 1;
    // The steps whose pixel centres lie in [a0, a1), within the clip.
    const double first = std::max(std::ceil(a0 - 0.5), double(majorFirst));
    const double end = std::min(std::ceil(a1 - 0.5), double(majorEnd));
    if (!(first < end))
        return;
    // Across the line, relative to the pixel centres, at the first and the last step.
    const double from = b0 + (first + 0.5 - a0) * slope - 0.5;
    const double to = from + (end - 1.0 - first) * slope;
    // Written so that a line out of reach, and one whose numbers overflowed, draws nothing.
    if (!(std::max(from, to) >= minorFirst - 1.0 && std::min(from, to) < minorEnd))
        return;
    const auto minor = std::int64_t(std::floor(from * Unit + 0.5));
    const auto step = std::int64_t(std::floor(slope * Unit + 0.5));
    const int count = int(end - first);
    if (steep && own)
        blendSteps<true, true>(bits_, stride_, int(first), count, minor, step, minorFirst, minorEnd, ink, own);
    else if (steep)
        blendSteps<true, false>(bits_, stride_, int(first), count, minor, step, minorFirst, minorEnd, ink, nullptr);
    else
        blendSteps<false, false>(bits_, stride_, int(first), count, minor, step, minorFirst, minorEnd, ink, nullptr);
}

} // namespace velograph::view
