#pragma once
// A colour's shades at every coverage (0..255) premultiplied, with what each leaves of the pixel
// under it: worked out once per colour, a blend of a line's pixel is then one multiply. Kept by
// whoever paints, so that the lines of one colour share it from paint to paint.

#include "direct_raster.h"

#include <QRgb>

#include <array>
#include <cstdint>

namespace velograph::view {

class LineInk {
public:
    // Makes the tables for `premultiplied`, unless they are that colour's already.
    void use(QRgb premultiplied)
    {
        if (made_ && colour_ == premultiplied)
            return;
        colour_ = premultiplied;
        made_ = true;
        for (unsigned c = 0; c < 256; ++c) {
            shade[c] = byteMul(premultiplied, c);
            keep[c] = std::uint8_t(255u - qAlpha(shade[c]));
        }
        leavesOwnColour = true;
        for (unsigned c = 0; c < 256; ++c)
            leavesOwnColour = leavesOwnColour && shade[c] + byteMul(premultiplied, keep[c]) == premultiplied;
#if defined(__SSE2__)
        for (unsigned c = 0; c < 256; ++c) {
            for (int lane = 0; lane < 8; ++lane)
                pairKeep[c][lane] = keep[lane < 4 ? 255 - c : c];
            pairShade[c] = std::uint64_t(shade[255 - c]) | std::uint64_t(shade[c]) << 32;
        }
#endif
    }
    QRgb colour() const { return colour_; }

    // Whether a pixel of the colour itself blends to the same value at every coverage, so that
    // lines may leave such pixels alone: only with full alpha, and not for every colour even
    // then (x·c/255 and x·(255 − c)/255, each rounded as byteMul() rounds, add up to x but for
    // 24 values of x).
    bool leavesOwnColour = false;
    std::array<QRgb, 256> shade{};
    std::array<std::uint8_t, 256> keep{};
#if defined(__SSE2__)
    // For two pixels side by side at coverages 255 − c and c: what each keeps of the pixel
    // under it (16 bits a channel), and the two shades.
    alignas(16) std::array<std::array<std::uint16_t, 8>, 256> pairKeep{};
    std::array<std::uint64_t, 256> pairShade{};
#endif

private:
    QRgb colour_ = 0;
    bool made_ = false;
};

} // namespace velograph::view
