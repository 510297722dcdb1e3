#include "min_max_pyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace velograph::view {

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();

// Running extent of the pieces of a range, in index order.
struct Acc {
    double lo = Inf;
    double hi = -Inf;
    bool gap = false;
};
} // namespace

void MinMaxPyramid::clear()
{
    size_ = 0;
    origin_ = 0;
    levels_.clear();
}

void MinMaxPyramid::build(std::span<const double> values, std::span<const kernels::BlockExtent> known,
    std::size_t origin)
{
    if (known.size() != kernels::blockCount(origin + values.size())) {
        known = {};
        origin = 0;
    }
    size_ = values.size();
    origin_ = origin;
    update(values, known, 0);
}

void MinMaxPyramid::extend(std::span<const double> values, std::span<const kernels::BlockExtent> known,
    std::size_t origin)
{
    if (known.size() != kernels::blockCount(origin + values.size())) {
        known = {};
        origin = 0;
    }
    const std::size_t end = origin_ + size_;
    if (origin < origin_ || origin + values.size() < end) {
        build(values, known, origin);
        return;
    }
    size_ = values.size();
    origin_ = origin;
    // The block that held the old end may have gained values; those before it are as they were.
    update(values, known, end / BlockSize);
}

void MinMaxPyramid::update(std::span<const double> values, std::span<const kernels::BlockExtent> known,
    std::size_t from)
{
    const std::size_t blocks = kernels::blockCount(origin_ + size_);
    std::size_t levelCount = 1;
    for (std::size_t count = blocks; count > 1; count = (count + 1) / 2)
        ++levelCount;
    levels_.resize(levelCount);
    levels_[0].resize(blocks);
    from = std::min(from, blocks);
    std::span<Node> level0 = std::span(levels_[0]).subspan(from);
    if (known.size() == blocks)
        std::copy(known.begin() + static_cast<std::ptrdiff_t>(from), known.end(), level0.begin());
    else
        kernels::scanBlocks(values.subspan(from * BlockSize), level0);
    for (std::size_t level = 1; level < levelCount; ++level) {
        const std::vector<Node>& below = levels_[level - 1];
        std::vector<Node>& up = levels_[level];
        up.resize((below.size() + 1) / 2);
        from /= 2;
        const std::size_t pairs = below.size() / 2;
        for (std::size_t k = from; k < pairs; ++k) {
            const Node& a = below[2 * k];
            const Node& b = below[2 * k + 1];
            up[k] = Node{b.min < a.min ? b.min : a.min, b.max > a.max ? b.max : a.max, a.hasGap || b.hasGap};
        }
        if (below.size() % 2 == 1)
            up[pairs] = below.back();
    }
}

void MinMaxPyramid::prefetchEnd(std::size_t index) const
{
    // Levels of fewer nodes than this stay in the nearest cache across a sweep.
    constexpr std::size_t CachedNodes = 2048;
    constexpr std::size_t Line = 64;
    // An end at block b takes, at each level, the node before it or the one from it on (the
    // boundary rounds either way): the bytes of nodes b - 1 to b + 1.
    std::size_t block = (origin_ + index) / BlockSize;
    for (const std::vector<Node>& nodes : levels_) {
        if (nodes.size() < CachedNodes)
            break;
        const std::size_t from = std::min(block, nodes.size() - 1) - (block > 0 ? 1 : 0);
        const std::size_t to = std::min(block + 2, nodes.size());
        const char* begin = reinterpret_cast<const char*>(nodes.data() + from);
        const char* end = reinterpret_cast<const char*>(nodes.data() + to);
        for (const char* at = begin; at < end; at += Line)
            __builtin_prefetch(at);
        __builtin_prefetch(end - 1);
        block >>= 1;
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
    // A node taken whole lies after the origin; indices here are of the store.
    const std::size_t begin = k * BlockSize;
    const std::size_t end = std::min(origin_ + size_, begin + BlockSize);
    for (std::size_t i = begin; i < end; ++i)
        if (values[i - origin_] == target)
            return i - origin_;
    return begin - origin_;  // not reached: the block holds its extreme
}

MinMaxPyramid::Extent MinMaxPyramid::query(std::span<const double> values, std::size_t first, std::size_t last,
    bool withIndices) const
{
    Extent e;
    last = std::min(last, std::min(size_, values.size()));
    if (first >= last)
        return e;
    // The ragged ends that do not fill a block of the store are read directly; the whole blocks
    // between are covered by the fewest aligned nodes, kept in index order.
    std::size_t firstBlock = (origin_ + first + BlockSize - 1) / BlockSize;
    std::size_t lastBlock = (origin_ + last) / BlockSize;
    std::size_t leftEnd = last;     // values[first, leftEnd) are read directly
    std::size_t rightBegin = last;  // and values[rightBegin, last)
    struct Ref {
        std::uint32_t level;
        std::size_t k;
    };
    Ref refs[128];
    int refCount = 0;
    // A few whole blocks are taken one by one from the first level, which lies in order in
    // memory: cheaper than choosing nodes of several levels, whose every choice is a branch that
    // the processor cannot foresee.
    constexpr std::size_t FewBlocks = 16;
    if (firstBlock < lastBlock) {
        leftEnd = firstBlock * BlockSize - origin_;
        rightBegin = lastBlock * BlockSize - origin_;
        if (lastBlock - firstBlock <= FewBlocks) {
            for (std::size_t k = firstBlock; k < lastBlock; ++k)
                refs[refCount++] = Ref{0, k};
        } else {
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
    }

    Acc whole;
    for (int r = 0; r < refCount; ++r) {
        const Node& n = node(refs[r].level, refs[r].k);
        whole.gap = whole.gap || n.hasGap;
        whole.lo = n.min < whole.lo ? n.min : whole.lo;
        whole.hi = n.max > whole.hi ? n.max : whole.hi;
    }
    // A ragged end in a block without gaps whose extremes lie strictly inside those of the whole
    // blocks can change nothing, not even which of equal extremes comes first: it is not read,
    // which for most columns of a dense view saves a miss on the values. The block's node may
    // hold values outside the range (before the origin, past `last`): that only asks for a read.
    const auto read = [&](std::size_t from, std::size_t to) {
        if (from >= to)
            return false;
        if (refCount == 0)
            return true;
        const Node& n = node(0, (origin_ + from) / BlockSize);
        return n.hasGap || !(n.min > whole.lo && n.max < whole.hi);
    };
    const bool readLeft = read(first, leftEnd);
    const bool readRight = read(rightBegin, last);
    // Taken in index order, so that of equal extremes the first is kept as a plain scan keeps it.
    Acc acc;
    if (readLeft)
        kernels::extendBy(values.subspan(first, leftEnd - first), acc.lo, acc.hi, acc.gap);
    acc.gap = acc.gap || whole.gap;
    acc.lo = whole.lo < acc.lo ? whole.lo : acc.lo;
    acc.hi = whole.hi > acc.hi ? whole.hi : acc.hi;
    if (readRight)
        kernels::extendBy(values.subspan(rightBegin, last - rightBegin), acc.lo, acc.hi, acc.gap);

    e.hasGap = acc.gap;
    e.finite = acc.lo <= acc.hi;
    if (!e.finite)
        return e;
    e.min = acc.lo;
    e.max = acc.hi;
    if (!withIndices)
        return e;

    // The first piece, in index order, that holds each extreme; an end left unread holds
    // neither.
    auto locate = [&](double target, bool isMin) -> std::size_t {
        for (std::size_t i = first; readLeft && i < leftEnd; ++i)
            if (values[i] == target)
                return i;
        for (int r = 0; r < refCount; ++r) {
            const Node& n = node(refs[r].level, refs[r].k);
            if ((isMin ? n.min : n.max) == target)
                return firstInNode(values, refs[r].level, refs[r].k, target, isMin);
        }
        for (std::size_t i = rightBegin; readRight && i < last; ++i)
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
