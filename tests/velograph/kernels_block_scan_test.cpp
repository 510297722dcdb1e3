// The block scans' variants (lanes, streaming stores, parts on several threads) against the plain
// per-block loop, on values that try their edges and on lengths that fill no whole lane, block,
// chunk or part.

#include "plain_extents.h"

#include "velograph/kernels/block_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace velograph::kernels {

// A variant prints as its name, which CTest then shows as the test's (never a byte dump).
std::string nameOf(Lanes lanes)
{
    constexpr const char* Names[] = {"Scalar", "Sse2", "Avx2"};  // in the order of Lanes
    return Names[std::size_t(lanes)];
}

std::string nameOf(const Plan& plan)
{
    const std::string stores = plan.stores == Stores::Streaming ? "Streaming" : nameOf(plan.lanes);
    return stores + "_" + std::to_string(plan.parts) + "Parts";
}

void PrintTo(Lanes lanes, std::ostream* out) { *out << nameOf(lanes); }
void PrintTo(const Plan& plan, std::ostream* out) { *out << nameOf(plan); }

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// An extent no scan writes: a block left out compares unequal to every plain one.
constexpr BlockExtent Unwritten{nan, nan, false};

// Lengths around a lane, a block, the prefetch distance and a chunk (4,096 values); the last
// ones have 13 and 205 blocks, which 2, 3 and 4 parts do not divide.
const std::size_t Lengths[] = {0, 1, 2, 3, 5, 7, 63, 64, 65, 127, 129, 64 * 8 + 3, 64 * 9, 64 * 12 + 1, 64 * 13,
    4096 + 64 * 3 + 5, 64 * 204 + 17};

const Lanes AllLanes[] = {Lanes::Scalar, Lanes::Sse2, Lanes::Avx2};

// Every plan this processor runs, in 1 to 4 parts, so that the threads run on a machine of one
// processor too: each lane width through the caches, and for copies also the streaming stores
// (two lanes whatever the plan says).
std::vector<Plan> plans(bool withStreaming)
{
    std::vector<Plan> out;
    for (std::size_t parts = 1; parts <= 4; ++parts) {
        for (const Lanes lanes : AllLanes)
            if (available(lanes))
                out.push_back(Plan{lanes, Stores::Cached, parts});
        if (withStreaming)
            out.push_back(Plan{Lanes::Sse2, Stores::Streaming, parts});
    }
    return out;
}

std::vector<Lanes> availableLanes()
{
    std::vector<Lanes> out;
    for (const Lanes lanes : AllLanes)
        if (available(lanes))
            out.push_back(lanes);
    return out;
}

bool sameBits(std::span<const double> a, std::span<const double> b)
{
    // An empty span may have no storage at all, which memcmp must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// A scan or a copy of `from` into `to`, with the extents of its blocks into `out`.
using Pass = std::function<void(std::span<const double> from, std::span<double> to, std::span<BlockExtent> out)>;

// Runs `pass` on trial values of every length, into storage that holds other values and extents
// no scan writes, and checks that each block's extent is the plain one and, for a copy, that
// every value arrived.
void expectPlainExtents(const Pass& pass, bool copies)
{
    for (const std::size_t n : Lengths) {
        const std::vector<double> from = test::trialValues(n, n);
        std::vector<double> to(n, 12345.0);
        std::vector<BlockExtent> extents(blockCount(n), Unwritten);
        pass(from, to, extents);
        if (copies) {
            EXPECT_TRUE(sameBits(to, from)) << n << " values";
        }
        EXPECT_TRUE(test::sameExtents(extents, from)) << n << " values";
    }
}

class CopyPlans : public testing::TestWithParam<Plan> {};

TEST_P(CopyPlans, KeepEveryValueAndThePlainExtentsOfEachBlock)
{
    expectPlainExtents([&](std::span<const double> from, std::span<double> to, std::span<BlockExtent> out) {
        copyBlocks(from, to, out, GetParam());
    }, true);
}

INSTANTIATE_TEST_SUITE_P(Each, CopyPlans, testing::ValuesIn(plans(true)),
    [](const testing::TestParamInfo<Plan>& p) { return nameOf(p.param); });

class ScanPlans : public testing::TestWithParam<Plan> {};

TEST_P(ScanPlans, TakeThePlainExtentsOfEachBlock)
{
    expectPlainExtents([&](std::span<const double> from, std::span<double>, std::span<BlockExtent> out) {
        scanBlocks(from, out, GetParam());
    }, false);
}

INSTANTIATE_TEST_SUITE_P(Each, ScanPlans, testing::ValuesIn(plans(false)),
    [](const testing::TestParamInfo<Plan>& p) { return nameOf(p.param); });

class LaneWidths : public testing::TestWithParam<Lanes> {};

// A source that is not one array is copied a chunk at a time through its own fill.
TEST_P(LaneWidths, FillKeepsEveryValueAndThePlainExtentsOfEachBlock)
{
    expectPlainExtents([&](std::span<const double> from, std::span<double> to, std::span<BlockExtent> out) {
        fillBlocks(to, out, [&](std::size_t first, std::span<double> chunk) {
            std::memcpy(chunk.data(), from.data() + first, chunk.size_bytes());
        }, GetParam());
    }, true);
}

// A range of any start and length widens a running extent as the plain loop does, from nothing
// and from an extent the range may or may not widen.
TEST_P(LaneWidths, ExtendWidensAsThePlainLoop)
{
    const std::vector<double> values = test::trialValues(64 * 40, 7);
    const BlockExtent starts[] = {{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false},
        {-0.25, 0.5, false}, {-1e300, 1e300, true}};
    for (std::size_t first = 0; first < values.size(); first += 61) {
        for (const std::size_t count : {0, 1, 2, 3, 4, 5, 7, 9, 31, 63, 64, 65}) {
            const std::span<const double> range = std::span(values).subspan(first, std::min(count, values.size() - first));
            for (const BlockExtent& start : starts) {
                BlockExtent got = start;
                extendBy(range, got.min, got.max, got.hasGap, GetParam());
                BlockExtent want = start;
                for (const double v : range) {
                    if (std::isfinite(v)) {
                        want.min = std::min(want.min, v);
                        want.max = std::max(want.max, v);
                    } else {
                        want.hasGap = true;
                    }
                }
                EXPECT_TRUE(got.min == want.min && got.max == want.max && got.hasGap == want.hasGap)
                    << "values " << first << " + " << range.size() << " from " << start.min << ".." << start.max
                    << ": " << got.min << ".." << got.max << " " << got.hasGap << ", not " << want.min << ".."
                    << want.max << " " << want.hasGap;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, LaneWidths, testing::ValuesIn(availableLanes()),
    [](const testing::TestParamInfo<Lanes>& p) { return nameOf(p.param); });

// What the product runs, chosen for the processor and the size: a long copy into aligned storage
// streams past the caches, and runs in parts on a machine of several processors.
TEST(FastestPlan, AgreesWithThePlainLoopShortAndLong)
{
    for (const std::size_t n : {std::size_t(64 * 13 + 5), (std::size_t(1) << 20) + 64 * 3 + 17}) {
        const std::vector<double> values = test::trialValues(n, 3);
        std::vector<BlockExtent> scanned(blockCount(n), Unwritten);
        scanBlocks(values, scanned);
        EXPECT_TRUE(test::sameExtents(scanned, values)) << "scanned " << n;
        std::vector<double> to(n);
        std::vector<BlockExtent> copied(blockCount(n), Unwritten);
        copyBlocks(values, to, copied);
        EXPECT_TRUE(sameBits(to, values)) << "copied " << n;
        EXPECT_TRUE(test::sameExtents(copied, values)) << "copied " << n;
    }
}

TEST(LaneChoice, TheScalarAndTheTwoLaneScansRunEverywhere)
{
    EXPECT_TRUE(available(Lanes::Scalar));
    EXPECT_TRUE(available(Lanes::Sse2));
}

} // namespace
} // namespace velograph::kernels
