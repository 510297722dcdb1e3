#pragma once
// The extents of each block of a curve's values (see kernels/block_scan.h), taken as the values
// are copied in or handed over: a view builds its min/max pyramid on them without reading the
// values a second time.

#include "samples.h"

#include "velograph/kernels/block_scan.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velograph::model {

class BlockExtents {
public:
    // Room for the extents of `values` values; may throw std::bad_alloc.
    void prepare(std::size_t values) { blocks_.resize(kernels::blockCount(values)); }
    // Copies `from` into `to` (to.size() == from.size(), prepared for) and keeps the extents of
    // the blocks of `to`, in one pass over the values.
    void copy(const Samples& from, std::span<double> to);
    // Keeps the extents of `values` (read once).
    void take(std::span<const double> values);
    void clear() { blocks_.clear(); }
    // Room for the extents of `values` values without a new allocation; may throw std::bad_alloc.
    void reserve(std::size_t values) { blocks_.reserve(kernels::blockCount(values)); }
    // After values were appended to `values` from index `first` on (the extents were those of
    // values[0, first)): takes the extents of the blocks they changed.
    void extend(std::span<const double> values, std::size_t first);
    // Forgets the first `count` blocks, whose values left the store.
    void dropFront(std::size_t count);

    // One per block of kernels::BlockSize values; empty when not known.
    std::span<const kernels::BlockExtent> blocks() const { return blocks_; }

private:
    std::vector<kernels::BlockExtent> blocks_;
};

} // namespace velograph::model
