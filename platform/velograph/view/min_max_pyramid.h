#pragma once
// Minimum and maximum of any index range of a curve's values in time that grows with the log of
// the range, so that drawing a view of 10,000,000 points costs in proportion to its pixels.
//
// Level 0 holds one node per block of BlockSize values; each higher level halves the count.
// Values that are not finite numbers are gaps: they take part in no minimum or maximum, and a
// node remembers that it holds one, because a line must break there.
//
// Nodes keep only the extreme values, not where they are: a new array is then one streaming
// pass, and the first index of an extreme, which only some drawing needs, is found on demand by
// descending from the node that holds it.

#include "velograph/kernels/block_scan.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velograph::view {

class MinMaxPyramid {
public:
    static constexpr std::size_t BlockSize = kernels::BlockSize;

    // What a range holds. `min`/`max` are the extreme finite values and `argMin`/`argMax` their
    // first indices; `finite` is false when the range holds no finite value at all.
    struct Extent {
        double min = 0.0;
        double max = 0.0;
        std::size_t argMin = 0;
        std::size_t argMax = 0;
        bool finite = false;
        bool hasGap = false;
    };

    // Builds the pyramid over `values` in one pass; keeps no reference to them. `known`, when it
    // holds one extent per block, is taken as the first level instead of reading the values.
    void build(std::span<const double> values, std::span<const kernels::BlockExtent> known = {});
    void clear();

    // The extent of values[first, last) of the same values the pyramid was built on. Without
    // `withIndices` argMin and argMax are left 0, which saves two descents.
    Extent query(std::span<const double> values, std::size_t first, std::size_t last, bool withIndices = true) const;

    std::size_t size() const { return size_; }

private:
    // An empty node (no finite value) has min = +inf and max = -inf.
    using Node = kernels::BlockExtent;
    // A node of a level: its index in nodes_ is levelStart_[level] + k.
    const Node& node(std::size_t level, std::size_t k) const { return nodes_[levelStart_[level] + k]; }
    // First index in the node's range whose value equals `target`, which the node's min (or max)
    // is.
    std::size_t firstInNode(std::span<const double> values, std::size_t level, std::size_t k, double target, bool isMin) const;

    std::size_t size_ = 0;
    std::vector<Node> nodes_;
    std::vector<std::size_t> levelStart_;
    std::vector<std::size_t> levelSize_;
};

} // namespace velograph::view
