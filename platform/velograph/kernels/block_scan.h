#pragma once
// The long passes over a curve's values: the minimum, the maximum and whether it holds a gap (a
// value that is not a finite number) of each block of BlockSize values, taken as the values are
// scanned or copied in, so that a view builds its min/max pyramid without reading them again;
// and the same of any short range.
//
// Each pass has fast variants (lanes, streaming stores, parts on several threads) and the plain
// scalar loop they are all held to. The calls without a Plan or Lanes run the fastest this
// processor has; tests name each variant.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace velograph::kernels {

struct BlockExtent {
    double min;   // +inf when the block holds no finite value
    double max;   // -inf when the block holds no finite value
    bool hasGap;  // a value of the block is not a finite number
};

inline constexpr std::size_t BlockSize = 64;
// Blocks of `values` values, the last possibly short.
constexpr std::size_t blockCount(std::size_t values) { return (values + BlockSize - 1) / BlockSize; }

// How many values a scan reads at a time.
enum class Lanes : std::uint8_t {
    Scalar,  // one: the plain loop, the reference of every other variant
    Sse2,    // two
    Avx2,    // four, on processors that have them
};

// Where a copy's stores go.
enum class Stores : std::uint8_t {
    Cached,     // through the caches, a chunk at a time, each chunk scanned while it is still there
    Streaming,  // straight to memory, each value scanned as it passes, two lanes at a time whatever
                // the plan's lanes; `to` must be 16-byte aligned
};

// How a pass runs.
struct Plan {
    Lanes lanes = Lanes::Scalar;
    Stores stores = Stores::Cached;  // read by copies only
    std::size_t parts = 1;           // parts run at once, each but the first on a thread of its own
};

// True when this processor runs `lanes`; a plan's lanes must be.
bool available(Lanes lanes);

// The extents of each block of `values` into `out` (blockCount(values.size()) of them).
void scanBlocks(std::span<const double> values, std::span<BlockExtent> out);
void scanBlocks(std::span<const double> values, std::span<BlockExtent> out, const Plan& plan);

// Copies `from` into `to` (of the same size) and takes the extents of its blocks into `out`,
// reading each value once.
void copyBlocks(std::span<const double> from, std::span<double> to, std::span<BlockExtent> out);
void copyBlocks(std::span<const double> from, std::span<double> to, std::span<BlockExtent> out, const Plan& plan);

// Writes values first .. first + chunk.size() - 1 of a source into `chunk`.
using Fill = std::function<void(std::size_t first, std::span<double> chunk)>;
// Fills `to` from a source that is not one array, a chunk at a time, and takes the extents of its
// blocks into `out`, each chunk while it is still in the caches.
void fillBlocks(std::span<double> to, std::span<BlockExtent> out, const Fill& fill);
void fillBlocks(std::span<double> to, std::span<BlockExtent> out, const Fill& fill, Lanes lanes);

// Widens [lo, hi] to take in the finite values of `values`, and sets `gap` if one is not.
void extendBy(std::span<const double> values, double& lo, double& hi, bool& gap);
void extendBy(std::span<const double> values, double& lo, double& hi, bool& gap, Lanes lanes);

} // namespace velograph::kernels
