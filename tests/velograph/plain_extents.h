#pragma once
// The extents of each block of values worked out the plainest way, which every block scan of the
// control must agree with, and values that try the scans' edges.

#include "velograph/kernels/block_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

namespace velograph::kernels::test {

inline std::vector<kernels::BlockExtent> plainBlockExtents(std::span<const double> values)
{
    std::vector<kernels::BlockExtent> out;
    for (std::size_t first = 0; first < values.size(); first += kernels::BlockSize) {
        kernels::BlockExtent e{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
        for (const double v : values.subspan(first, std::min(kernels::BlockSize, values.size() - first))) {
            if (std::isnan(v) || std::isinf(v)) {
                e.hasGap = true;
            } else {
                e.min = std::min(e.min, v);
                e.max = std::max(e.max, v);
            }
        }
        out.push_back(e);
    }
    return out;
}

// The first block whose extent differs from the plain one. Extremes compare with ==, so that the
// sign of a zero extreme, which no picture shows, may come from either zero of a block.
inline testing::AssertionResult sameExtents(std::span<const kernels::BlockExtent> got, std::span<const double> values)
{
    const std::vector<kernels::BlockExtent> want = plainBlockExtents(values);
    if (got.size() != want.size())
        return testing::AssertionFailure() << got.size() << " extents for " << want.size() << " blocks";
    for (std::size_t b = 0; b < want.size(); ++b)
        if (!(got[b].min == want[b].min && got[b].max == want[b].max && got[b].hasGap == want[b].hasGap))
            return testing::AssertionFailure() << "block " << b << " of " << want.size() << ": " << got[b].min << ".."
                                               << got[b].max << (got[b].hasGap ? " with" : " without") << " a gap, not "
                                               << want[b].min << ".." << want[b].max
                                               << (want[b].hasGap ? " with" : " without") << " a gap";
    return testing::AssertionSuccess();
}

// `count` values, each block of one kind: ordinary numbers, a NaN or an infinity among them,
// denormals, signed zeros, huge values whose sum overflows, one value throughout, or no finite
// value at all.
inline std::vector<double> trialValues(std::size_t count, std::uint64_t seed)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double denormal = std::numeric_limits<double>::denorm_min();
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> number(-1000.0, 1000.0);
    std::vector<double> values(count);
    for (std::size_t first = 0; first < count; first += kernels::BlockSize) {
        const std::span<double> block(values.data() + first, std::min(kernels::BlockSize, count - first));
        const auto at = [&]() -> double& { return block[random() % block.size()]; };
        const int kind = int(random() % 9);
        const double same = number(random);
        for (double& v : block) {
            switch (kind) {
            case 0: v = number(random); break;
            case 1: v = same; break;
            case 2: v = double(std::int64_t(random() % 2001) - 1000) * denormal; break;
            case 3: v = random() % 2 ? 0.0 : -0.0; break;
            case 4: v = (random() % 2 ? 1.7e308 : -1.7e308) * (0.5 + double(random() % 100) / 200.0); break;
            case 5: v = random() % 2 ? nan : -inf; break;
            default: v = number(random); break;
            }
        }
        if (kind == 6)
            at() = nan;
        if (kind == 7)
            at() = random() % 2 ? inf : -inf;
        if (kind == 8) {
            at() = nan;
            at() = inf;
        }
    }
    return values;
}

} // namespace velograph::kernels::test
