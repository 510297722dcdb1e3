// The search through the blocks' first x against a plain search of the whole array, on x that
// tries the index's edges: runs of equal x across block edges, a jump with no points between, a
// single short block, a last block that is not full; for every range, threshold and guess; and
// with the x the tail of a store whose blocks start before them (dropped values, which must not
// be read: they are made to mislead).

#include "velograph/kernels/block_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace velograph::kernels {
namespace {

struct Case {
    std::string name;
    std::vector<double> xs;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    std::vector<double> runs;  // runs of equal x, one over the edge of blocks 1 and 2, one filling block 3
    for (std::size_t i = 0; i < 5 * BlockSize + 7; ++i) {
        if (i >= 2 * BlockSize - 5 && i < 2 * BlockSize + 9)
            runs.push_back(double(2 * BlockSize - 5));
        else if (i >= 3 * BlockSize && i < 4 * BlockSize + 1)
            runs.push_back(double(3 * BlockSize));
        else
            runs.push_back(double(i));
    }
    out.push_back({"EqualRunsAcrossBlockEdges", runs});
    std::vector<double> jump;  // nothing between 1000 and 5000, the jump inside a block
    for (std::size_t i = 0; i < 4 * BlockSize; ++i)
        jump.push_back(double(i) + (i > BlockSize + 20 ? 5000.0 : 1000.0));
    out.push_back({"Jump", jump});
    out.push_back({"SingleShortBlock", {1, 2, 2, 2, 5, 9, 9}});
    std::vector<double> allEqual(2 * BlockSize + 3, 7.0);
    out.push_back({"AllEqual", allEqual});
    return out;
}

TEST(BlockSearch, FindsWhatAPlainSearchFinds)
{
    for (const Case& c : cases()) {
        for (const std::size_t origin : {std::size_t(0), std::size_t(5), BlockSize, 2 * BlockSize - 1}) {
            const std::vector<double>& xs = c.xs;
            std::vector<double> store(origin, 1e300);
            store.insert(store.end(), xs.begin(), xs.end());
            std::vector<double> starts;
            for (std::size_t k = 0; k < store.size(); k += BlockSize)
                starts.push_back(store[k]);
            ASSERT_EQ(starts.size(), blockCount(origin + xs.size()));
            ASSERT_TRUE(std::is_sorted(xs.begin(), xs.end())) << c.name;
            // Thresholds at, between and beyond the values.
            std::vector<double> thresholds{xs.front() - 1, xs.back() + 1};
            for (double v : xs)
                for (double d : {-0.5, 0.0})
                    thresholds.push_back(v + d);
            std::sort(thresholds.begin(), thresholds.end());
            thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
            const std::size_t n = xs.size();
            for (double t : thresholds) {
                const auto reached = [t](double v) { return v >= t; };
                for (std::size_t i = 0; i <= n; i += ((i + 1) % BlockSize < 3 ? 1 : 13))
                    for (std::size_t j = i; j <= n; j += ((j + 1) % BlockSize < 3 ? 1 : 11)) {
                        const std::size_t plain = std::size_t(std::partition_point(xs.begin() + std::ptrdiff_t(i),
                                                                  xs.begin() + std::ptrdiff_t(j), [&](double v) { return !reached(v); })
                            - xs.begin());
                        for (std::size_t guess : {i, (i + j) / 2, j, plain, n}) {
                            ASSERT_EQ(firstReached(std::span(xs), std::span(starts), origin, i, j, guess, reached), plain)
                                << c.name << " x >= " << t << " in [" << i << ", " << j << ") from " << guess << " after "
                                << origin;
                            ASSERT_EQ(firstIndexFrom(i, j, guess, [&](std::size_t k) { return reached(xs[k]); }), plain)
                                << c.name << " x >= " << t << " in [" << i << ", " << j << ") from " << guess << " without the index";
                        }
                    }
            }
            // Without starts for these x (none, or of other x), the whole array is searched.
            const std::vector<double> stale(starts.begin(), starts.end() - 1);
            for (const std::vector<double>* s : {&stale, static_cast<const std::vector<double>*>(nullptr)}) {
                const std::span<const double> given = s ? std::span<const double>(*s) : std::span<const double>();
                const double t = xs[n / 2];
                const std::size_t plain = std::size_t(std::lower_bound(xs.begin(), xs.end(), t) - xs.begin());
                EXPECT_EQ(firstReached(std::span(xs), given, origin, 0, n, 0, [t](double v) { return v >= t; }), plain) << c.name;
            }
        }
    }
}

} // namespace
} // namespace velograph::kernels
