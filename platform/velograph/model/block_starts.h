#pragma once
// The first x of each block of kernels::BlockSize explicit x values, kept as the values come in:
// a view finds the points of each pixel column in this small index first, and then inside one
// block (see kernels/block_search.h).

#include "velograph/kernels/block_scan.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velograph::model {

class BlockStarts {
public:
    // The starts of `xs` alone; may throw std::bad_alloc.
    void assign(std::span<const double> xs);
    // Takes in values appended to those already known: `xs` is all of them, the known ones
    // unchanged at its front. Reads only the new blocks' first values; may throw std::bad_alloc.
    void extend(std::span<const double> xs);
    void clear() { starts_.clear(); }
    // Room for the starts of `values` values without a new allocation; may throw std::bad_alloc.
    void reserve(std::size_t values) { starts_.reserve(kernels::blockCount(values)); }
    // Forgets the first `count` blocks (those known), whose values left the front of the store.
    void dropFront(std::size_t count);

    // starts()[b] == xs[b · kernels::BlockSize], one per block; empty when not known.
    std::span<const double> starts() const { return starts_; }

private:
    std::vector<double> starts_;
};

} // namespace velograph::model
