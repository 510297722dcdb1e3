#include "min_max_pyramid.h"

#include <cmath>

namespace velograph::view {

namespace {
void mergeValue(MinMaxPyramid::Extent& e, double v, std::size_t i)
{
    if (!std::isfinite(v)) {
        e.hasGap = true;
        return;
    }
    if (!e.finite) {
        e.min = e.max = v;
        e.argMin = e.argMax = i;
        e.finite = true;
        return;
    }
    if (v < e.min) {
        e.min = v;
        e.argMin = i;
    }
    if (v > e.max) {
        e.max = v;
        e.argMax = i;
    }
}
} // namespace

void MinMaxPyramid::clear()
{
    size_ = 0;
    levels_.clear();
}

void MinMaxPyramid::merge(Extent& into, const Node& node)
{
    into.hasGap = into.hasGap || node.hasGap;
    if (!node.finite)
        return;
    if (!into.finite) {
        into.min = node.min;
        into.max = node.max;
        into.argMin = node.argMin;
        into.argMax = node.argMax;
        into.finite = true;
        return;
    }
    // Nodes are merged in index order, so ties keep the earlier index.
    if (node.min < into.min) {
        into.min = node.min;
        into.argMin = node.argMin;
    }
    if (node.max > into.max) {
        into.max = node.max;
        into.argMax = node.argMax;
    }
}

void MinMaxPyramid::build(std::span<const double> values)
{
    size_ = values.size();
    const std::size_t blocks = (size_ + BlockSize - 1) / BlockSize;
    levels_.resize(1);
    levels_[0].resize(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t begin = b * BlockSize;
        const std::size_t end = std::min(size_, begin + BlockSize);
        Node n{0.0, 0.0, 0, 0, false, false};
        double lo = INFINITY;
        double hi = -INFINITY;
        std::size_t iLo = begin;
        std::size_t iHi = begin;
        for (std::size_t i = begin; i < end; ++i) {
            const double v = values[i];
            if (!std::isfinite(v)) {
                n.hasGap = true;
                continue;
            }
            if (v < lo) {
                lo = v;
                iLo = i;
            }
            if (v > hi) {
                hi = v;
                iHi = i;
            }
        }
        if (lo <= hi) {
            n = Node{lo, hi, std::uint32_t(iLo), std::uint32_t(iHi), true, n.hasGap};
        }
        levels_[0][b] = n;
    }
    while (levels_.back().size() > 1) {
        const std::vector<Node>& below = levels_.back();
        std::vector<Node> up((below.size() + 1) / 2);
        for (std::size_t k = 0; k < up.size(); ++k) {
            Extent e;
            merge(e, below[2 * k]);
            if (2 * k + 1 < below.size())
                merge(e, below[2 * k + 1]);
            up[k] = Node{e.min, e.max, std::uint32_t(e.argMin), std::uint32_t(e.argMax), e.finite, e.hasGap};
        }
        levels_.push_back(std::move(up));
    }
}

MinMaxPyramid::Extent MinMaxPyramid::query(std::span<const double> values, std::size_t first,
    std::size_t last) const
{
    Extent e;
    last = std::min(last, std::min(size_, values.size()));
    if (first >= last)
        return e;
    // The ragged ends that do not fill a block are read directly.
    const std::size_t firstBlock = (first + BlockSize - 1) / BlockSize;
    const std::size_t lastBlock = last / BlockSize;
    if (firstBlock >= lastBlock) {
        for (std::size_t i = first; i < last; ++i)
            mergeValue(e, values[i], i);
        return e;
    }
    for (std::size_t i = first; i < firstBlock * BlockSize; ++i)
        mergeValue(e, values[i], i);
    // Whole blocks [firstBlock, lastBlock): climb while a node covers an aligned run, in order.
    std::size_t lo = firstBlock;
    std::size_t hi = lastBlock;
    std::size_t level = 0;
    const Node* rightNodes[64];
    int rightCount = 0;
    while (lo < hi) {
        if (lo & 1) {
            merge(e, levels_[level][lo]);
            ++lo;
        }
        if (hi & 1) {
            --hi;
            rightNodes[rightCount++] = &levels_[level][hi];
        }
        lo >>= 1;
        hi >>= 1;
        ++level;
    }
    while (rightCount > 0)
        merge(e, *rightNodes[--rightCount]);
    for (std::size_t i = lastBlock * BlockSize; i < last; ++i)
        mergeValue(e, values[i], i);
    return e;
}

} // namespace velograph::view
