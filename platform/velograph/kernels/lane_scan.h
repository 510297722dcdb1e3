#pragma once
// How the block scans read values: one at a time, the plain loop every faster variant is held to,
// and W lanes at a time. The lanes are the compiler's vectors, whose operators become the vector
// instructions of the function they are inlined into: one template serves the two lanes every
// x86-64 processor has and the four of a function compiled for AVX2. Private to the block scans.

#include "block_scan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velograph::kernels::detail {

inline constexpr double Inf = std::numeric_limits<double>::infinity();

// Widens [lo, hi] by the finite values of p[0, count), one at a time, and sets `gap` if one is not.
inline void plainExtend(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
{
    for (std::size_t i = 0; i < count; ++i) {
        const double v = p[i];
        if (!std::isfinite(v)) {
            gap = true;
            continue;
        }
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
}

inline BlockExtent plainExtent(const double* p, std::size_t count)
{
    BlockExtent e{Inf, -Inf, false};
    plainExtend(p, count, e.min, e.max, e.hasGap);
    return e;
}

// W doubles side by side.
template <std::size_t W>
using LaneVector [[gnu::vector_size(W * sizeof(double))]] = double;

// Widens [lo, hi] by p[0, count - count % (W·U)), read W lanes at a time into U accumulators of
// each (chains that do not wait for each other), and when Stream, writes each value to `to` past
// the caches on the way. A NaN would drop out of the lanes' min and max silently, so the lanes
// also sum the values: the sum is finite only when every value was (a NaN or an infinity makes
// it so for good). Returns false, leaving [lo, hi] as it was, when the sum is not finite (or
// finite values overflowed it): the values must then be read one at a time.
template <std::size_t W, std::size_t U, bool Stream = false>
[[gnu::always_inline]] inline bool laneExtend(const double* p, std::size_t count, double& lo, double& hi,
    [[maybe_unused]] double* to = nullptr)
{
    static_assert(!Stream || W == 2, "the streaming stores take two lanes");
    using V = LaneVector<W>;
    V l[U], h[U], s[U];
#pragma GCC unroll 8
    for (std::size_t k = 0; k < U; ++k) {
        l[k] = V{} + Inf;
        h[k] = V{} - Inf;
        s[k] = V{};
    }
    for (std::size_t i = 0; i + W * U <= count; i += W * U) {
#pragma GCC unroll 8
        for (std::size_t k = 0; k < U; ++k) {
            V v;
            std::memcpy(&v, p + i + k * W, sizeof v);
#if defined(__SSE2__)
            if constexpr (Stream)
                _mm_stream_pd(to + i + k * W, v);
#else
            if constexpr (Stream)
                std::memcpy(to + i + k * W, &v, sizeof v);
#endif
            l[k] = v < l[k] ? v : l[k];
            h[k] = v > h[k] ? v : h[k];
            s[k] += v;
        }
    }
#pragma GCC unroll 8
    for (std::size_t k = 1; k < U; ++k) {
        l[0] = l[0] < l[k] ? l[0] : l[k];
        h[0] = h[0] > h[k] ? h[0] : h[k];
        s[0] += s[k];
    }
    for (std::size_t j = 0; j < W; ++j)
        if (!std::isfinite(s[0][j]))
            return false;
    double lanesLo = l[0][0];
    double lanesHi = h[0][0];
    for (std::size_t j = 1; j < W; ++j) {
        lanesLo = std::min(lanesLo, l[0][j]);
        lanesHi = std::max(lanesHi, h[0][j]);
    }
    lo = std::min(lo, lanesLo);
    hi = std::max(hi, lanesHi);
    return true;
}

// The extent of the whole block at p, W lanes at a time in U accumulators: the common block holds
// only finite values, and only a block that holds another is read again one value at a time.
template <std::size_t W, std::size_t U, bool Stream = false>
[[gnu::always_inline]] inline BlockExtent laneBlockExtent(const double* p, double* to = nullptr)
{
    BlockExtent e{Inf, -Inf, false};
    if (!laneExtend<W, U, Stream>(p, BlockSize, e.min, e.max, to))
        plainExtend(p, BlockSize, e.min, e.max, e.hasGap);
    return e;
}

// Widens [lo, hi] by p[0, count) for any count, W lanes at a time and the last few one at a time.
template <std::size_t W>
[[gnu::always_inline]] inline void laneExtendAny(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
{
    const std::size_t inLanes = count - count % W;
    if (laneExtend<W, 1>(p, count, lo, hi))
        plainExtend(p + inLanes, count - inLanes, lo, hi, gap);
    else
        plainExtend(p, count, lo, hi, gap);
}

} // namespace velograph::kernels::detail
