#include "block_scan.h"

#include "lane_scan.h"
#include "parallel_parts.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define VELO_KERNELS_AVX2 1
#endif

namespace velograph::kernels {

namespace {
using detail::laneBlockExtent;
using detail::laneExtendAny;
using detail::plainExtend;
using detail::plainExtent;

// Values copied at a time: a chunk is scanned while it is still in the processor's cache.
constexpr std::size_t ChunkValues = 64 * BlockSize;
// From this many values (8 MB) on, a copy goes past the caches and a pass runs in parts.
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
    const double* ahead = values + (b + PrefetchBlocks) * BlockSize;
    for (std::size_t k = 0; k < BlockSize; k += 8)  // one cache line of 8 values
        __builtin_prefetch(ahead + k);
}

// The extents of the whole blocks at p, each taken by BlockScan; with Stream, each block is also
// written to `to` on the way.
template <BlockExtent (*BlockScan)(const double*, double*), bool Stream = false>
[[gnu::always_inline]] inline void scanWhole(const double* p, std::size_t blocks, BlockExtent* out, double* to = nullptr)
{
    for (std::size_t b = 0; b < blocks; ++b) {
        prefetchAhead(p, b, blocks);
        out[b] = BlockScan(p + b * BlockSize, Stream ? to + b * BlockSize : nullptr);
    }
}

BlockExtent plainBlockExtent(const double* p, double*)
{
    return plainExtent(p, BlockSize);
}

void scanWholeScalar(const double* p, std::size_t blocks, BlockExtent* out)
{
    scanWhole<plainBlockExtent>(p, blocks, out);
}

void scanWholeSse2(const double* p, std::size_t blocks, BlockExtent* out)
{
    scanWhole<laneBlockExtent<2, 4>>(p, blocks, out);
}

void extendSse2(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
{
    laneExtendAny<2>(p, count, lo, hi, gap);
}

#if defined(VELO_KERNELS_AVX2)
__attribute__((target("avx2"))) void scanWholeAvx2(const double* p, std::size_t blocks, BlockExtent* out)
{
    scanWhole<laneBlockExtent<4, 2>>(p, blocks, out);
}

__attribute__((target("avx2"))) void extendAvx2(const double* p, std::size_t count, double& lo, double& hi, bool& gap)
{
    laneExtendAny<4>(p, count, lo, hi, gap);
}
#endif

// Copies whole blocks from `from` to `to` (16-byte aligned) and takes their extents, in one read
// of each value. The stores go straight to memory: the copy is too large to stay in the caches,
// and a store that went through them would first read the line it overwrites.
void copyWholeStreaming(const double* from, double* to, std::size_t blocks, BlockExtent* out)
{
    scanWhole<laneBlockExtent<2, 2, true>, true>(from, blocks, out, to);
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

Lanes fastestLanes()
{
#if defined(VELO_KERNELS_AVX2)
    static const Lanes fastest = __builtin_cpu_supports("avx2") ? Lanes::Avx2 : Lanes::Sse2;
    return fastest;
#else
    return Lanes::Sse2;
#endif
}

// The extents of p[0, count): its whole blocks in `lanes`, the short last one one value at a time.
void scanRange(Lanes lanes, const double* p, std::size_t count, BlockExtent* out)
{
    const std::size_t whole = count / BlockSize;
    switch (lanes) {
    case Lanes::Scalar:
        scanWholeScalar(p, whole, out);
        break;
    case Lanes::Sse2:
        scanWholeSse2(p, whole, out);
        break;
    case Lanes::Avx2:
#if defined(VELO_KERNELS_AVX2)
        scanWholeAvx2(p, whole, out);
#else
        scanWholeSse2(p, whole, out);
#endif
        break;
    }
    if (whole * BlockSize < count)
        out[whole] = plainExtent(p + whole * BlockSize, count - whole * BlockSize);
}

// Fills to[begin, end) through fill(first, chunk) a chunk at a time and takes each chunk's
// extents while it is still in the caches; begin is the start of a block.
template <class FillChunk>
void fillInChunks(std::span<double> to, std::size_t begin, std::size_t end, BlockExtent* out, const FillChunk& fill,
    Lanes lanes)
{
    for (std::size_t first = begin; first < end; first += ChunkValues) {
        const std::span<double> chunk = to.subspan(first, std::min(ChunkValues, end - first));
        fill(first, chunk);
        scanRange(lanes, chunk.data(), chunk.size(), out + first / BlockSize);
    }
}

// Copies from[begin, end) to `to` past the caches, the short last block through them, with the
// extents of its blocks; begin is the start of a block.
void streamRange(const double* from, double* to, std::size_t begin, std::size_t end, BlockExtent* out)
{
    const std::size_t whole = (end - begin) / BlockSize;
    copyWholeStreaming(from + begin, to + begin, whole, out + begin / BlockSize);
    const std::size_t done = begin + whole * BlockSize;
    if (done < end) {
        std::copy(from + done, from + end, to + done);
        out[done / BlockSize] = plainExtent(to + done, end - done);
    }
}

// Runs pass(begin, end) over [0, values) in `parts` parts at once, each given whole blocks and
// the last the short block too.
template <class Pass>
void inParts(std::size_t values, std::size_t parts, const Pass& pass)
{
    if (parts <= 1) {
        pass(std::size_t(0), values);
        return;
    }
    const std::size_t each = (blockCount(values) + parts - 1) / parts * BlockSize;
    runParts(parts, [&](std::size_t k) {
        const std::size_t begin = std::min(values, k * each);
        pass(begin, std::min(values, begin + each));
    });
}

// The fastest plan for a pass over `values` values: a long one in parts, on the processors the
// process may use, and a long copy into aligned storage past the caches.
Plan fastestPlan(std::size_t values, const double* to = nullptr)
{
    Plan plan{fastestLanes(), Stores::Cached, 1};
    if (values >= StreamingValues) {
        plan.parts = partsFor(values / BlockSize, PartValues / BlockSize);
#if defined(__SSE2__)
        if (to && reinterpret_cast<std::uintptr_t>(to) % 16 == 0)
            plan.stores = Stores::Streaming;
#endif
    }
    return plan;
}
} // namespace

bool available(Lanes lanes)
{
    switch (lanes) {
    case Lanes::Scalar:
        return true;
    case Lanes::Sse2:
        return true;
    case Lanes::Avx2:
        return fastestLanes() == Lanes::Avx2;
    }
    return false;
}

void scanBlocks(std::span<const double> values, std::span<BlockExtent> out)
{
    scanBlocks(values, out, fastestPlan(values.size()));
}

void scanBlocks(std::span<const double> values, std::span<BlockExtent> out, const Plan& plan)
{
    inParts(values.size(), plan.parts, [&](std::size_t begin, std::size_t end) {
        scanRange(plan.lanes, values.data() + begin, end - begin, out.data() + begin / BlockSize);
    });
}

void copyBlocks(std::span<const double> from, std::span<double> to, std::span<BlockExtent> out)
{
    copyBlocks(from, to, out, fastestPlan(to.size(), to.data()));
}

void copyBlocks(std::span<const double> from, std::span<double> to, std::span<BlockExtent> out, const Plan& plan)
{
    inParts(to.size(), plan.parts, [&](std::size_t begin, std::size_t end) {
        if (plan.stores == Stores::Streaming) {
            streamRange(from.data(), to.data(), begin, end, out.data());
            return;
        }
        fillInChunks(to, begin, end, out.data(), [&](std::size_t first, std::span<double> chunk) {
            std::copy_n(from.data() + first, chunk.size(), chunk.data());
        }, plan.lanes);
    });
}

void fillBlocks(std::span<double> to, std::span<BlockExtent> out, const Fill& fill)
{
    fillBlocks(to, out, fill, fastestLanes());
}

void fillBlocks(std::span<double> to, std::span<BlockExtent> out, const Fill& fill, Lanes lanes)
{
    fillInChunks(to, 0, to.size(), out.data(), fill, lanes);
}

void extendBy(std::span<const double> values, double& lo, double& hi, bool& gap)
{
    extendBy(values, lo, hi, gap, fastestLanes());
}

void extendBy(std::span<const double> values, double& lo, double& hi, bool& gap, Lanes lanes)
{
    switch (lanes) {
    case Lanes::Scalar:
        plainExtend(values.data(), values.size(), lo, hi, gap);
        break;
    case Lanes::Sse2:
        extendSse2(values.data(), values.size(), lo, hi, gap);
        break;
    case Lanes::Avx2:
#if defined(VELO_KERNELS_AVX2)
        extendAvx2(values.data(), values.size(), lo, hi, gap);
#else
        extendSse2(values.data(), values.size(), lo, hi, gap);
#endif
        break;
    }
}

} // namespace velograph::kernels
