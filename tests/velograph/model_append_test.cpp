// Appending to curve data: what it holds matches the same points set at once, a capacity keeps
// exactly the newest points without allocating once it runs, and a refused append changes nothing.

#include "model_fixtures.h"
#include "plain_extents.h"

#include "velograph/model/model_error.h"
#include "velograph/model/verdict.h"

#include "allocation_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velograph::model {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Values with gaps and a sign change, different at every index.
std::vector<double> values(std::size_t first, std::size_t count)
{
    std::vector<double> v(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = first + i;
        v[i] = k % 97 == 5 ? NaN : std::sin(double(k) * 0.37) * double(k % 13);
    }
    return v;
}

// The extents of the blocks that lie wholly at or after point 0 agree with a plain scan of the
// points, and there are as many as the store's blocks.
testing::AssertionResult extentsMatch(const CurveData& data)
{
    const std::size_t origin = data.blockOrigin();
    const std::span<const kernels::BlockExtent> blocks = data.blockExtents();
    if (blocks.size() != kernels::blockCount(origin + data.pointCount()))
        return testing::AssertionFailure() << blocks.size() << " blocks for " << data.pointCount() << " points at "
                                           << origin;
    const std::size_t firstWhole = kernels::blockCount(origin);
    if (firstWhole * kernels::BlockSize - origin >= data.pointCount())
        return testing::AssertionSuccess();
    return kernels::test::sameExtents(blocks.subspan(firstWhole), data.y().subspan(firstWhole * kernels::BlockSize - origin));
}

// The blocks' first x tile the store as the extents do: as many, and those of the blocks that
// begin at or after point 0 are the x there.
testing::AssertionResult startsMatch(const CurveData& data)
{
    const std::size_t origin = data.blockOrigin();
    const std::span<const double> starts = data.xBlockStarts();
    if (starts.size() != kernels::blockCount(origin + data.pointCount()))
        return testing::AssertionFailure() << starts.size() << " starts for " << data.pointCount() << " points at "
                                           << origin;
    for (std::size_t b = kernels::blockCount(origin); b < starts.size(); ++b)
        if (starts[b] != data.x(b * kernels::BlockSize - origin))
            return testing::AssertionFailure() << "block " << b << " starts at " << starts[b] << ", not "
                                               << data.x(b * kernels::BlockSize - origin);
    return testing::AssertionSuccess();
}

struct StreamCase {
    std::string name;
    std::optional<std::size_t> capacity;
    std::vector<std::size_t> chunks;  // sizes appended in turn, the list repeated `rounds` times
    int rounds;
};

std::ostream& operator<<(std::ostream& out, const StreamCase& c) { return out << c.name; }

class Stream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Stream, HoldsTheNewestPointsAsIfSetAtOnce)
{
    const StreamCase& c = GetParam();
    for (const bool explicitX : {false, true}) {
        CurveData data(test::changes(), 0, 0);
        if (c.capacity)
            data.setCapacity(c.capacity);
        std::size_t total = 0;
        for (int round = 0; round < c.rounds; ++round) {
            for (const std::size_t n : c.chunks) {
                const std::vector<double> y = values(total, n);
                if (explicitX) {
                    std::vector<double> x(n);
                    for (std::size_t i = 0; i < n; ++i)
                        x[i] = 0.5 * double(total + i);  // equal to uniform x0 0, dx 0.5
                    data.append(SpanSamples(x), SpanSamples(y));
                } else {
                    if (total == 0)
                        data.setData(0, 0.5, SpanSamples(std::vector<double>{}));
                    data.append(SpanSamples(y));
                }
                total += n;
                const std::size_t kept = c.capacity ? std::min(total, *c.capacity) : total;
                ASSERT_EQ(data.pointCount(), kept) << "after " << total << (explicitX ? " explicit" : " uniform");
                const std::vector<double> want = values(total - kept, kept);
                for (std::size_t i = 0; i < kept; ++i) {
                    ASSERT_TRUE(std::isnan(want[i]) ? std::isnan(data.y(i)) : data.y(i) == want[i])
                        << "point " << i << " after " << total;
                    ASSERT_EQ(data.x(i), 0.5 * double(total - kept + i)) << "point " << i << " after " << total;
                }
                if (kept > 0) {
                    ASSERT_EQ(data.x0(), data.x(0));
                }
                ASSERT_TRUE(extentsMatch(data)) << "after " << total << (explicitX ? " explicit" : " uniform");
                if (explicitX) {
                    ASSERT_TRUE(startsMatch(data)) << "after " << total;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Stream,
    ::testing::Values(
        StreamCase{"Unbounded", std::nullopt, {1, 63, 64, 65, 1000, 7}, 3},
        // A capacity of whole blocks, so that the store moves by whole blocks.
        StreamCase{"CapacityOfWholeBlocks", 1280, {100, 1, 64, 333}, 12},
        // A capacity that is not, with chunks that straddle every block edge.
        StreamCase{"CapacityOffBlocks", 1000, {37, 129, 1}, 20},
        // A slack too small to start moves at a block: the extents are taken again.
        StreamCase{"SmallCapacity", 50, {3, 7, 1}, 20},
        StreamCase{"ChunksAsLargeAsTheCapacity", 200, {150, 200, 450, 1}, 3},
        StreamCase{"CapacityOfOne", 1, {1, 2, 1}, 3},
        // Stores large enough to be advised for huge pages, growing and moving.
        StreamCase{"LargeStores", 600'000, {250'000, 1, 99'999}, 3}),
    [](const ::testing::TestParamInfo<StreamCase>& c) { return c.param.name; });

TEST(Capacity, ASetOrAGivenStoreKeepsOnlyTheNewestPoints)
{
    CurveData data(test::changes(), 0, 0);
    data.setData(10, 2, SpanSamples(values(0, 500)));
    data.setCapacity(100);
    ASSERT_EQ(data.pointCount(), 100u);
    EXPECT_EQ(data.x0(), 10 + 2 * 400);
    EXPECT_EQ(data.y(0), values(400, 1)[0]);
    EXPECT_TRUE(extentsMatch(data));

    // New data set whole is bounded too, and its x starts where the kept points start.
    data.setData(0, 1, std::vector<double>(values(0, 300)));
    ASSERT_EQ(data.pointCount(), 100u);
    EXPECT_EQ(data.x0(), 200);
    EXPECT_TRUE(extentsMatch(data));

    // Lifting the bound keeps what is there and lets it grow.
    data.setCapacity(std::nullopt);
    data.append(SpanSamples(values(300, 50)));
    EXPECT_EQ(data.pointCount(), 150u);
    EXPECT_EQ(data.x(149), 349);
}

// Explicit points set whole into a bounded curve, a capacity given to explicit points, and
// explicit points of the store's own count (copied in place, then bounded): each time the newest
// points are kept and their blocks' first x are those of the new store. A vector handed over to a
// bounded curve that had dropped points comes back holding the points it replaced, not those.
TEST(Capacity, ExplicitPointsSetWholeKeepTheirBlockStartsAndAVectorHandedOverGetsThePointsBack)
{
    const auto xOf = [](std::size_t first, std::size_t count) {
        std::vector<double> x(count);
        for (std::size_t i = 0; i < count; ++i)
            x[i] = std::floor(0.3 * double(first + i));
        return x;
    };
    CurveData data(test::changes(), 0, 0);
    data.setPoints(SpanSamples(xOf(0, 500)), SpanSamples(values(0, 500)));
    data.setCapacity(100);
    ASSERT_EQ(data.pointCount(), 100u);
    EXPECT_EQ(data.x(0), xOf(400, 1)[0]);
    EXPECT_TRUE(startsMatch(data)) << "given a capacity";
    for (std::size_t i = 0; i < 7; ++i)
        data.append(SpanSamples(xOf(500 + i * 3, 3)), SpanSamples(values(500 + i * 3, 3)));
    ASSERT_GT(data.blockOrigin(), 0u);
    EXPECT_TRUE(startsMatch(data)) << "appended";
    const std::size_t store = data.blockOrigin() + data.pointCount();
    data.setPoints(SpanSamples(xOf(1000, store)), SpanSamples(values(1000, store)));
    ASSERT_EQ(data.pointCount(), 100u);
    EXPECT_EQ(data.blockOrigin(), 0u);
    EXPECT_EQ(data.x(0), xOf(1000 + store - 100, 1)[0]);
    EXPECT_TRUE(startsMatch(data)) << "of the store's count";
    data.setPoints(SpanSamples(xOf(0, 300)), SpanSamples(values(0, 300)));
    EXPECT_EQ(data.x(0), xOf(200, 1)[0]);
    EXPECT_TRUE(startsMatch(data)) << "set whole";

    data.setData(0, 1, std::vector<double>(values(0, 100)));
    for (std::size_t i = 0; i < 5; ++i)
        data.append(SpanSamples(values(100 + i, 1)));
    ASSERT_GT(data.blockOrigin(), 0u);
    std::vector<double> next = values(0, 100);
    data.setData(0, 1, std::move(next));
    EXPECT_EQ(next.size(), 100u);
    EXPECT_TRUE(std::equal(next.begin(), next.end(), values(5, 100).begin(), [](double a, double b) {
        return a == b || (std::isnan(a) && std::isnan(b));
    }));
    EXPECT_TRUE(data.xBlockStarts().empty());
}

TEST(Capacity, AppendingInTheSteadyStateAllocatesNothing)
{
    CurveData data(test::changes(), 0, 0);
    data.setCapacity(10000);
    const std::vector<double> chunk = values(0, 1000);
    for (int i = 0; i < 20; ++i)
        data.append(SpanSamples(chunk));
    const long before = tools::allocationCount();
    for (int i = 0; i < 200; ++i)
        data.append(SpanSamples(chunk));
    EXPECT_EQ(tools::allocationCount() - before, 0);
    EXPECT_EQ(data.pointCount(), 10000u);
}

TEST(Capacity, TheVerdictJudgesThePointsKeptAndTheirX)
{
    LimitList list(test::changes(), 0);
    // At most 1 from x = 100 on; nothing is judged before.
    test::addLimit(list, {{100, 1000}, {1, 1}}, LimitKind::Upper);
    for (const bool explicitX : {false, true}) {
        CurveData data(test::changes(), 0, 0);
        data.setCapacity(60);
        const auto append = [&](std::size_t first, std::size_t n, double y) {
            std::vector<double> x(n);
            for (std::size_t i = 0; i < n; ++i)
                x[i] = double(first + i);
            if (explicitX)
                data.append(SpanSamples(x), SpanSamples(std::vector<double>(n, y)));
            else
                data.append(SpanSamples(std::vector<double>(n, y)));
        };
        append(0, 90, 5);  // too high, but before the limit
        EXPECT_TRUE(withinLimits(data, {&list})) << explicitX;
        append(90, 20, 5);  // too high at x = 100..109
        EXPECT_FALSE(withinLimits(data, {&list})) << explicitX;
        append(110, 59, 0);  // x = 109 is still kept
        EXPECT_FALSE(withinLimits(data, {&list})) << explicitX;
        append(169, 1, 0);  // and now it is not
        EXPECT_TRUE(withinLimits(data, {&list})) << explicitX;
    }
}

// A source that claims more values than it could hold: it is refused before any is read.
class Huge final : public Samples {
public:
    std::size_t size() const override { return 1'000'000'000; }
    void copyRange(std::size_t, std::span<double>) const override { ADD_FAILURE() << "read"; }
};

TEST(AppendRefusal, NamesTheFaultAndLeavesTheCurveAsItWas)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> one{1.0};
    const struct {
        const char* what;
        bool explicitX;  // of the curve the append goes to
        std::function<void(CurveData&)> call;
        const char* message;
    } cases[] = {
        {"a non-finite x", true, [](CurveData& d) { d.append(SpanSamples(std::vector<double>{20, NaN}), SpanSamples(std::vector<double>{1, 2})); },
            "x[1] nan is not a finite number"},
        {"an infinite x", true, [&](CurveData& d) { d.append(SpanSamples(std::vector<double>{inf}), SpanSamples(one)); },
            "x[0] inf is not a finite number"},
        {"x before the last point", true, [&](CurveData& d) { d.append(SpanSamples(std::vector<double>{8}), SpanSamples(one)); },
            "x goes back from 9 to 8 at new point 0"},
        {"x that falls among the new points", true, [](CurveData& d) { d.append(SpanSamples(std::vector<double>{12, 11}), SpanSamples(std::vector<double>{1, 2})); },
            "x goes back from 12 to 11 at new point 1"},
        {"x and y of different sizes", true, [&](CurveData& d) { d.append(SpanSamples(std::vector<double>{12, 13}), SpanSamples(one)); },
            "x holds 2 values but y holds 1"},
        {"y alone to explicit x", true, [&](CurveData& d) { d.append(SpanSamples(one)); }, "the data has explicit x"},
        {"x to uniform x", false, [&](CurveData& d) { d.append(SpanSamples(one), SpanSamples(one)); }, "the data has uniform x"},
        {"a billion points", false, [](CurveData& d) { d.append(Huge()); }, "1000000000 points at once are more than the 100000000"},
        {"a capacity of 0", false, [](CurveData& d) { d.setCapacity(0); }, "a capacity of 0 points keeps nothing"},
    };
    for (const auto& c : cases) {
        CurveData data(test::changes(), 0, 0, DataRole::Curve);
        const std::vector<double> y = values(0, 10);
        if (c.explicitX) {
            std::vector<double> x(10);
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] = double(i);
            data.setPoints(SpanSamples(x), SpanSamples(y));
        } else {
            data.setData(0, 1, SpanSamples(y));
        }
        const std::uint64_t revision = data.revision();
        try {
            c.call(data);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(data.revision(), revision) << c.what;
        ASSERT_EQ(data.pointCount(), 10u) << c.what;
        EXPECT_EQ(data.x(9), 9) << c.what;
        EXPECT_EQ(data.uniformX(), !c.explicitX) << c.what;
        EXPECT_FALSE(data.capacity()) << c.what;
    }
}

} // namespace
} // namespace velograph::model
