#include "min_max_pyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VELO_PYRAMID_AVX2 1
#endif

namespace velograph::view {

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();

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

// Min, max and gap of a whole block. The common block holds only finite values: its min and max
// are taken two lanes at a time, where a NaN would drop out silently, and the block's sum says
// whether any value was not finite (a NaN or an infinity makes it so for good). Only then, or
// when finite values overflow the sum, is the block read again one value at a time.
void scanBlock(const double* p, double& lo, double& hi, bool& gap)
{
#if defined(__SSE2__)
    static_assert(MinMaxPyramid::BlockSize % 8 == 0);
    __m128d lo0 = _mm_set1_pd(Inf), lo1 = lo0, lo2 = lo0, lo3 = lo0;
    __m128d hi0 = _mm_set1_pd(-Inf), hi1 = hi0, hi2 = hi0, hi3 = hi0;
    __m128d s0 = _mm_setzero_pd(), s1 = s0, s2 = s0, s3 = s0;
    for (std::size_t i = 0; i < MinMaxPyramid::BlockSize; i += 8) {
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
    const __m128d s = _mm_add_pd(_mm_add_pd(s0, s1), _mm_add_pd(s2, s3));
    double sums[2];
    _mm_storeu_pd(sums, s);
    if (std::isfinite(sums[0]) && std::isfinite(sums[1])) {
        const __m128d l = _mm_min_pd(_mm_min_pd(lo0, lo1), _mm_min_pd(lo2, lo3));
        const __m128d h = _mm_max_pd(_mm_max_pd(hi0, hi1), _mm_max_pd(hi2, hi3));
        double ls[2], hs[2];
        _mm_storeu_pd(ls, l);
        _mm_storeu_pd(hs, h);
        lo = std::min(ls[0], ls[1]);
        hi = std::max(hs[0], hs[1]);
        return;
    }
#endif
    scanSlow(p, MinMaxPyramid::BlockSize, lo, hi, gap);
}

#if defined(VELO_PYRAMID_AVX2)
// The same, four lanes at a time, for processors that have them.
__attribute__((target("avx2"))) void scanBlockAvx2(const double* p, double& lo, double& hi, bool& gap)
{
    __m256d lo0 = _mm256_set1_pd(Inf), lo1 = lo0;
    __m256d hi0 = _mm256_set1_pd(-Inf), hi1 = hi0;
    __m256d s0 = _mm256_setzero_pd(), s1 = s0;
    for (std::size_t i = 0; i < MinMaxPyramid::BlockSize; i += 8) {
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
    scanSlow(p, MinMaxPyramid::BlockSize, lo, hi, gap);
}
#endif

// Running extent of the pieces of a range, in index order.
struct Acc {
    double lo = Inf;
    double hi = -Inf;
    bool gap = false;

    void value(double v)
    {
        if (!std::isfinite(v)) {
            gap = true;
            return;
        }
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
};
} // namespace

void MinMaxPyramid::clear()
{
    size_ = 0;
    nodes_.clear();
    levelStart_.clear();
    levelSize_.clear();
}

void MinMaxPyramid::build(std::span<const double> values)
{
    size_ = values.size();
    const std::size_t blocks = (size_ + BlockSize - 1) / BlockSize;
    levelStart_.clear();
    levelSize_.clear();
    std::size_t total = 0;
    for (std::size_t count = blocks;; count = (count + 1) / 2) {
        levelStart_.push_back(total);
        levelSize_.push_back(count);
        total += count;
        if (count <= 1)
            break;
    }
    // Storage is kept when the size is unchanged, so a stream of new arrays allocates nothing.
    nodes_.resize(total);

    const double* p = values.data();
    const std::size_t whole = size_ / BlockSize;
    Node* level0 = nodes_.data();
#if defined(VELO_PYRAMID_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
#else
    constexpr bool avx2 = false;
#endif
    for (std::size_t b = 0; b < whole; ++b) {
        double lo = Inf, hi = -Inf;
        bool gap = false;
#if defined(VELO_PYRAMID_AVX2)
        if (avx2)
            scanBlockAvx2(p + b * BlockSize, lo, hi, gap);
        else
#endif
            scanBlock(p + b * BlockSize, lo, hi, gap);
        level0[b] = Node{lo, hi, gap};
    }
    if (whole < blocks) {
        double lo = Inf, hi = -Inf;
        bool gap = false;
        scanSlow(p + whole * BlockSize, size_ - whole * BlockSize, lo, hi, gap);
        level0[whole] = Node{lo, hi, gap};
    }
    for (std::size_t level = 1; level < levelSize_.size(); ++level) {
        const Node* below = nodes_.data() + levelStart_[level - 1];
        const std::size_t belowSize = levelSize_[level - 1];
        Node* up = nodes_.data() + levelStart_[level];
        const std::size_t pairs = belowSize / 2;
        for (std::size_t k = 0; k < pairs; ++k) {
            const Node& a = below[2 * k];
            const Node& b = below[2 * k + 1];
            up[k] = Node{b.min < a.min ? b.min : a.min, b.max > a.max ? b.max : a.max, a.hasGap || b.hasGap};
        }
        if (belowSize % 2 == 1)
            up[pairs] = below[belowSize - 1];
    }
}

std::size_t MinMaxPyramid::firstInNode(std::span<const double> values, std::size_t level, std::size_t k,
    double target, bool isMin) const
{
    // The left child holds the target when its own extreme equals it; else the right one does.
    while (level > 0) {
        --level;
        const Node& left = node(level, 2 * k);
        k = 2 * k + ((isMin ? left.min : left.max) == target ? 0 : 1);
    }
    const std::size_t begin = k * BlockSize;
    const std::size_t end = std::min(size_, begin + BlockSize);
    for (std::size_t i = begin; i < end; ++i)
        if (values[i] == target)
            return i;
    return begin;  // not reached: the block holds its extreme
}

MinMaxPyramid::Extent MinMaxPyramid::query(std::span<const double> values, std::size_t first, std::size_t last,
    bool withIndices) const
{
    Extent e;
    last = std::min(last, std::min(size_, values.size()));
    if (first >= last)
        return e;
    // The ragged ends that do not fill a block are read directly; the whole blocks between are
    // covered by the fewest aligned nodes, kept in index order.
    std::size_t firstBlock = (first + BlockSize - 1) / BlockSize;
    std::size_t lastBlock = last / BlockSize;
    std::size_t leftEnd = last;     // values[first, leftEnd) are read directly
    std::size_t rightBegin = last;  // and values[rightBegin, last)
    struct Ref {
        std::uint32_t level;
        std::size_t k;
    };
    Ref refs[128];
    int refCount = 0;
    if (firstBlock < lastBlock) {
        leftEnd = firstBlock * BlockSize;
        rightBegin = lastBlock * BlockSize;
        Ref right[64];
        int rightCount = 0;
        std::size_t lo = firstBlock;
        std::size_t hi = lastBlock;
        std::uint32_t level = 0;
        while (lo < hi) {
            if (lo & 1)
                refs[refCount++] = Ref{level, lo++};
            if (hi & 1)
                right[rightCount++] = Ref{level, --hi};
            lo >>= 1;
            hi >>= 1;
            ++level;
        }
        while (rightCount > 0)
            refs[refCount++] = right[--rightCount];
    }

    Acc acc;
    for (std::size_t i = first; i < leftEnd; ++i)
        acc.value(values[i]);
    for (int r = 0; r < refCount; ++r) {
        const Node& n = node(refs[r].level, refs[r].k);
        acc.gap = acc.gap || n.hasGap;
        acc.lo = n.min < acc.lo ? n.min : acc.lo;
        acc.hi = n.max > acc.hi ? n.max : acc.hi;
    }
    for (std::size_t i = rightBegin; i < last; ++i)
        acc.value(values[i]);

    e.hasGap = acc.gap;
    e.finite = acc.lo <= acc.hi;
    if (!e.finite)
        return e;
    e.min = acc.lo;
    e.max = acc.hi;
    if (!withIndices)
        return e;

    // The first piece, in index order, that holds each extreme.
    auto locate = [&](double target, bool isMin) -> std::size_t {
        for (std::size_t i = first; i < leftEnd; ++i)
            if (values[i] == target)
                return i;
        for (int r = 0; r < refCount; ++r) {
            const Node& n = node(refs[r].level, refs[r].k);
            if ((isMin ? n.min : n.max) == target)
                return firstInNode(values, refs[r].level, refs[r].k, target, isMin);
        }
        for (std::size_t i = rightBegin; i < last; ++i)
            if (values[i] == target)
                return i;
        return first;  // not reached: some piece holds the extreme
    };
    e.argMin = locate(e.min, true);
    e.argMax = locate(e.max, false);
    // Of equal zeros the first one's sign is the one reported.
    e.min = values[e.argMin];
    e.max = values[e.argMax];
    return e;
}

} // namespace velograph::view
