#pragma once
// The minimum, the maximum and whether it holds a gap (a value that is not a finite number), of
// each block of BlockSize values of a curve, taken as the values are copied in: a view builds
// its min/max pyramid on them without reading the values a second time.

#include "samples.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velograph::model {

struct BlockExtent {
    double min;   // +inf when the block holds no finite value
    double max;   // -inf when the block holds no finite value
    bool hasGap;
};

class BlockExtents {
public:
    static constexpr std::size_t BlockSize = 64;

    // The extents of values[0, size()), the last block possibly short.
    static void scan(std::span<const double> values, std::span<BlockExtent> out);
    // Widens [lo, hi] to take in the finite values of `values`, and sets `gap` if one is not.
    static void extendBy(std::span<const double> values, double& lo, double& hi, bool& gap);
    // Room for the extents of `values` values; may throw std::bad_alloc.
    void prepare(std::size_t values) { blocks_.resize(blockCount(values)); }
    // Copies `from` into `to` (to.size() == from.size(), prepared for) and keeps the extents of
    // the blocks of `to`, in one pass over the values.
    void copy(const Samples& from, std::span<double> to);
    // Keeps the extents of `values` (read once).
    void take(std::span<const double> values);
    void clear() { blocks_.clear(); }

    // One per block of BlockSize values; empty when not known.
    std::span<const BlockExtent> blocks() const { return blocks_; }
    static std::size_t blockCount(std::size_t values) { return (values + BlockSize - 1) / BlockSize; }

private:
    std::vector<BlockExtent> blocks_;
};

} // namespace velograph::model
