#include "block_extents.h"

#include "parallel_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VELO_EXTENTS_AVX2 1
#endif

namespace velograph::model {

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
// Values copied at a time: a chunk is scanned while it is still in the processor's cache.
constexpr std::size_t ChunkBlocks = 64;
// From this many values (8 MB) on, a copy goes past the caches.
constexpr std::size_t StreamingValues = std::size_t(1) << 20;
// Values that a part of a long pass is given at least (2 MB): fewer are not worth a thread.
constexpr std::size_t PartValues = std::size_t(1) << 18;
// Blocks ahead (4 KB) that a long pass asks the memory for: the processor's own prefetcher stops
// at each 4 KB page, and would start every page's stream only at its first miss.
constexpr std::size_t PrefetchBlocks = 8;

// Asks for block b + PrefetchBlocks of `blocks` blocks at `values`, when there is one.
void prefetchAhead(const double* values, std::size_t b, std::size_t blocks)
{
    if (b + PrefetchBlocks >= blocks)
        return;
    const double* ahead = values + (b + PrefetchBlocks) * BlockExtents::BlockSize;
    for (std::size_t k = 0; k < BlockExtents::BlockSize; k += 8)  // one cache line of 8 values
        __builtin_prefetch(ahead + k);
}

// Min, max and gap of values[0, count), one value at a time.
void scanSlow(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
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

#if defined(__SSE2__)
// Widens [lo, hi] by the extents the lanes hold, when their sum says every value was finite (a
// NaN or an infinity makes it so for good, and so may finite values that overflow it); false
// otherwise, and the values must be read one at a time.
bool widenByLanes(__m128d l, __m128d h, __m128d sum, double& lo, double& hi)
{
    double sums[2], ls[2], hs[2];
    _mm_storeu_pd(sums, sum);
    if (!std::isfinite(sums[0]) || !std::isfinite(sums[1]))
        return false;
    _mm_storeu_pd(ls, l);
    _mm_storeu_pd(hs, h);
    lo = std::min(lo, std::min(ls[0], ls[1]));
    hi = std::max(hi, std::max(hs[0], hs[1]));
    return true;
}
#endif

// Min, max and gap of a whole block. The common block holds only finite values: its min and max
// are taken two lanes at a time, where a NaN would drop out silently, and the block's sum says
// whether any value was not finite (a NaN or an infinity makes it so for good). Only then, or
// when finite values overflow the sum, is the block read again one value at a time.
void scanBlock(const double* p, double& lo, double& hi, bool& gap)
{
#if defined(__SSE2__)
    static_assert(BlockExtents::BlockSize % 8 == 0);
    __m128d lo0 = _mm_set1_pd(Inf), lo1 = lo0, lo2 = lo0, lo3 = lo0;
    __m128d hi0 = _mm_set1_pd(-Inf), hi1 = hi0, hi2 = hi0, hi3 = hi0;
    __m128d s0 = _mm_setzero_pd(), s1 = s0, s2 = s0, s3 = s0;
    for (std::size_t i = 0; i < BlockExtents::BlockSize; i += 8) {
        const __m128d a = _mm_loadu_pd(p + i);
        const __m128d b = _mm_loadu_pd(p + i + 2);
        const __m128d c = _mm_loadu_pd(p + i + 4);
        const __m128d d = _mm_loadu_pd(p + i + 6);
        lo0 = _mm_min_pd(a, lo0);
        lo1 = _mm_min_pd(b, lo1);
        lo2 = _mm_min_pd(c, lo2);
        lo3 = _mm_min_pd(d, lo3);
        hi0 = _mm_max_pd(a, hi0);
        hi1 = _mm_max_pd(b, hi1);
        hi2 = _mm_max_pd(c, hi2);
        hi3 = _mm_max_pd(d, hi3);
        s0 = _mm_add_pd(s0, a);
        s1 = _mm_add_pd(s1, b);
        s2 = _mm_add_pd(s2, c);
        s3 = _mm_add_pd(s3, d);
    }
    if (widenByLanes(_mm_min_pd(_mm_min_pd(lo0, lo1), _mm_min_pd(lo2, lo3)),
            _mm_max_pd(_mm_max_pd(hi0, hi1), _mm_max_pd(hi2, hi3)), _mm_add_pd(_mm_add_pd(s0, s1), _mm_add_pd(s2, s3)),
            lo, hi))
        return;
#endif
    scanSlow(p, BlockExtents::BlockSize, lo, hi, gap);
}

// Min, max and gap of values[0, count) for any count, two lanes at a time as a block is.
void scanAny(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
{
#if defined(__SSE2__)
    __m128d l = _mm_set1_pd(Inf);
    __m128d h = _mm_set1_pd(-Inf);
    __m128d sum = _mm_setzero_pd();
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m128d v = _mm_loadu_pd(p + i);
        l = _mm_min_pd(v, l);
        h = _mm_max_pd(v, h);
        sum = _mm_add_pd(sum, v);
    }
    if (widenByLanes(l, h, sum, lo, hi)) {
        scanSlow(p + i, count - i, lo, hi, gap);
        return;
    }
#endif
    scanSlow(p, count, lo, hi, gap);
}

#if defined(VELO_EXTENTS_AVX2)
// The same, four lanes at a time, for processors that have them.
__attribute__((target("avx2"))) void scanBlockAvx2(const double* p, double& lo, double& hi, bool& gap)
{
    __m256d lo0 = _mm256_set1_pd(Inf), lo1 = lo0;
    __m256d hi0 = _mm256_set1_pd(-Inf), hi1 = hi0;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0;
    for (std::size_t i = 0; i < BlockExtents::BlockSize; i += 8) {
        const __m256d a = _mm256_loadu_pd(p + i);
        const __m256d b = _mm256_loadu_pd(p + i + 4);
        lo0 = _mm256_min_pd(a, lo0);
        lo1 = _mm256_min_pd(b, lo1);
        hi0 = _mm256_max_pd(a, hi0);
        hi1 = _mm256_max_pd(b, hi1);
        s0 = _mm256_add_pd(s0, a);
        s1 = _mm256_add_pd(s1, b);
    }
    double sums[4], ls[4], hs[4];
    _mm256_storeu_pd(sums, _mm256_add_pd(s0, s1));
    if (std::isfinite(sums[0]) && std::isfinite(sums[1]) && std::isfinite(sums[2]) && std::isfinite(sums[3])) {
        _mm256_storeu_pd(ls, _mm256_min_pd(lo0, lo1));
        _mm256_storeu_pd(hs, _mm256_max_pd(hi0, hi1));
        lo = std::min(std::min(ls[0], ls[1]), std::min(ls[2], ls[3]));
        hi = std::max(std::max(hs[0], hs[1]), std::max(hs[2], hs[3]));
        return;
    }
    scanSlow(p, BlockExtents::BlockSize, lo, hi, gap);
}
#endif


#if defined(__SSE2__)
// Copies whole blocks from `from` to `to` (16-byte aligned) and takes their extents, in one
// read of each value. The stores go straight to memory: the copy is too large to stay in the
// caches, and a store that went through them would first read the line it overwrites.
void copyBlocksStreaming(const double* from, double* to, std::size_t blocks, BlockExtent* out)
{
    for (std::size_t b = 0; b < blocks; ++b) {
        prefetchAhead(from, b, blocks);
        const double* p = from + b * BlockExtents::BlockSize;
        double* q = to + b * BlockExtents::BlockSize;
        __m128d lo0 = _mm_set1_pd(Inf), lo1 = lo0;
        __m128d hi0 = _mm_set1_pd(-Inf), hi1 = hi0;
        __m128d s0 = _mm_setzero_pd(), s1 = s0;
        for (std::size_t i = 0; i < BlockExtents::BlockSize; i += 4) {
            const __m128d a = _mm_loadu_pd(p + i);
            const __m128d c = _mm_loadu_pd(p + i + 2);
            _mm_stream_pd(q + i, a);
            _mm_stream_pd(q + i + 2, c);
            lo0 = _mm_min_pd(a, lo0);
            lo1 = _mm_min_pd(c, lo1);
            hi0 = _mm_max_pd(a, hi0);
            hi1 = _mm_max_pd(c, hi1);
            s0 = _mm_add_pd(s0, a);
            s1 = _mm_add_pd(s1, c);
        }
        double lo = Inf, hi = -Inf;
        bool gap = false;
        if (!widenByLanes(_mm_min_pd(lo0, lo1), _mm_max_pd(hi0, hi1), _mm_add_pd(s0, s1), lo, hi))
            scanSlow(p, BlockExtents::BlockSize, lo, hi, gap);
        out[b] = BlockExtent{lo, hi, gap};
    }
    _mm_sfence();
}
#endif

void scanWhole(const double* p, std::size_t blocks, BlockExtent* out)
{
#if defined(VELO_EXTENTS_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
#else
    constexpr bool avx2 = false;
#endif
    for (std::size_t b = 0; b < blocks; ++b) {
        prefetchAhead(p, b, blocks);
        double lo = Inf, hi = -Inf;
        bool gap = false;
#if defined(VELO_EXTENTS_AVX2)
        if (avx2)
            scanBlockAvx2(p + b * BlockExtents::BlockSize, lo, hi, gap);
        else
#endif
            scanBlock(p + b * BlockExtents::BlockSize, lo, hi, gap);
        out[b] = BlockExtent{lo, hi, gap};
    }
}

// Runs pass(first, count) over blocks [0, blocks) in a few parts at once when there are many.
template <class Pass>
void forEachPart(std::size_t blocks, Pass pass)
{
    const std::size_t parts = blocks * BlockExtents::BlockSize >= StreamingValues
        ? partsFor(blocks, PartValues / BlockExtents::BlockSize) : 1;
    const std::size_t each = (blocks + parts - 1) / parts;
    runParts(parts, [&](std::size_t k) {
        const std::size_t first = std::min(blocks, k * each);
        pass(first, std::min(blocks, first + each) - first);
    });
}
} // namespace

void BlockExtents::scan(std::span<const double> values, std::span<BlockExtent> out)
{
    const std::size_t whole = values.size() / BlockSize;
    scanWhole(values.data(), whole, out.data());
    if (whole * BlockSize < values.size()) {
        double lo = Inf, hi = -Inf;
        bool gap = false;
        scanSlow(values.data() + whole * BlockSize, values.size() - whole * BlockSize, lo, hi, gap);
        out[whole] = BlockExtent{lo, hi, gap};
    }
}

void BlockExtents::extendBy(std::span<const double> values, double& lo, double& hi, bool& gap)
{
    scanAny(values.data(), values.size(), lo, hi, gap);
}

void BlockExtents::copy(const Samples& from, std::span<double> to)
{
#if defined(__SSE2__)
    // Many values side by side, into storage aligned for the wide stores: in one pass. Fewer
    // are copied through the caches, where the paint that follows finds them.
    const double* values = from.contiguous();
    if (values && to.size() >= StreamingValues && reinterpret_cast<std::uintptr_t>(to.data()) % 16 == 0) {
        const std::size_t whole = to.size() / BlockSize;
        forEachPart(whole, [&](std::size_t first, std::size_t count) {
            copyBlocksStreaming(values + first * BlockSize, to.data() + first * BlockSize, count, blocks_.data() + first);
        });
        const std::size_t done = whole * BlockSize;
        if (done < to.size()) {
            std::copy(values + done, values + to.size(), to.data() + done);
            scan(to.subspan(done), std::span(blocks_).subspan(whole));
        }
        return;
    }
#endif
    const std::size_t chunk = ChunkBlocks * BlockSize;
    for (std::size_t first = 0; first < to.size(); first += chunk) {
        const std::span<double> part = to.subspan(first, std::min(chunk, to.size() - first));
        from.copyRange(first, part);
        scan(part, std::span(blocks_).subspan(first / BlockSize));
    }
}

void BlockExtents::take(std::span<const double> values)
{
    blocks_.resize(blockCount(values.size()));
    const std::size_t whole = values.size() / BlockSize;
    forEachPart(whole, [&](std::size_t first, std::size_t count) {
        scanWhole(values.data() + first * BlockSize, count, blocks_.data() + first);
    });
    scan(values.subspan(whole * BlockSize), std::span(blocks_).subspan(whole));
}

} // namespace velograph::model
