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
//
// The blocks may tile a store in which the values begin at an `origin` (a curve that dropped its
// oldest points): a block that holds values before the origin is then never taken whole. Values
// appended at the end update the nodes of the new blocks and those above them only.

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
    // `known` may tile a store in which values[0] is at `origin`; without it the origin is 0.
    void build(std::span<const double> values, std::span<const kernels::BlockExtent> known = {},
        std::size_t origin = 0);
    // Takes in `values`, the values of the last build or extend with more appended at their end
    // and the origin moved forward within the same store (`known` and `origin` as for build).
    void extend(std::span<const double> values, std::span<const kernels::BlockExtent> known = {},
        std::size_t origin = 0);
    void clear();

    // The extent of values[first, last) of the same values the pyramid was built on. Without
    // `withIndices` argMin and argMax are left 0, which saves two descents.
    Extent query(std::span<const double> values, std::size_t first, std::size_t last, bool withIndices = true) const;

    // Asks the memory for the nodes that a query with an end at values[index] reads in the levels
    // too large for the nearest cache. A sweep of columns across a long curve reads them far
    // apart, each a miss that stalls the query; asked for a few columns ahead, they are there
    // when it comes.
    void prefetchEnd(std::size_t index) const;

    std::size_t size() const { return size_; }
    // Where values[0] is in the blocks' store: the end of the values there is origin() + size().
    std::size_t origin() const { return origin_; }

private:
    // An empty node (no finite value) has min = +inf and max = -inf.
    using Node = kernels::BlockExtent;
    const Node& node(std::size_t level, std::size_t k) const { return levels_[level][k]; }
    // Sets the first level's nodes from block `from` on, from `known` or the values, and
    // recomputes the nodes above them.
    void update(std::span<const double> values, std::span<const kernels::BlockExtent> known, std::size_t from);
    // First index in the node's range whose value equals `target`, which the node's min (or max)
    // is.
    std::size_t firstInNode(std::span<const double> values, std::size_t level, std::size_t k, double target, bool isMin) const;

    std::size_t size_ = 0;
    std::size_t origin_ = 0;
    // Each level's nodes; the storage of each is kept, so a stream of new arrays allocates nothing.
    std::vector<std::vector<Node>> levels_;
};

} // namespace velograph::view
