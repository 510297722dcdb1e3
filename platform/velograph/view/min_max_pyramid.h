#pragma once
// Minimum and maximum of any index range of a curve's values in time that grows with the log of
// the range, so that drawing a view of 10,000,000 points costs in proportion to its pixels.
//
// Level 0 holds one node per block of BlockSize values; each higher level halves the count.
// Values that are not finite numbers are gaps: they take part in no minimum or maximum, and a
// node remembers that it holds one, because a line must break there.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velograph::view {

class MinMaxPyramid {
public:
    static constexpr std::size_t BlockSize = 64;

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

    // Builds the pyramid over `values` in one pass; keeps no reference to them.
    void build(std::span<const double> values);
    void clear();

    // The extent of values[first, last) of the same values the pyramid was built on.
    Extent query(std::span<const double> values, std::size_t first, std::size_t last) const;

    std::size_t size() const { return size_; }

private:
    struct Node {
        double min;
        double max;
        std::uint32_t argMin;
        std::uint32_t argMax;
        bool finite;
        bool hasGap;
    };
    static void merge(Extent& into, const Node& node);

    std::size_t size_ = 0;
    std::vector<std::vector<Node>> levels_;
};

} // namespace velograph::view
