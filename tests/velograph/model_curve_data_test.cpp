// Curve data: its own storage, copies out of it, and the checks on limit points.

#include "model_fixtures.h"
#include "plain_extents.h"

#include "velograph/model/curve_list.h"
#include "velograph/model/model_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <functional>
#include <limits>
#include <utility>

namespace velograph::model {
namespace {

struct CopyCase {
    std::string name;
    std::size_t points;
    std::size_t first;
    std::size_t count;
    std::size_t room;    // size of the destination
    std::size_t copied;  // expected
};

// A case prints as its name, which CTest then shows as the test's (never a byte dump).
std::ostream& operator<<(std::ostream& out, const CopyCase& c) { return out << c.name; }

class Copy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(Copy, CopiesWhatTheCurveAndTheDestinationHoldAndNoMore)
{
    const CopyCase& c = GetParam();
    std::vector<double> y(c.points);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = 100 + static_cast<double>(i);
    const CurveData data = test::curve(1, 0.5, y);

    // The destination sits inside a larger buffer filled with a sentinel, to catch writes past it.
    constexpr double sentinel = -7;
    std::vector<double> xs(c.room + 4, sentinel);
    std::vector<double> ys(c.room + 4, sentinel);
    EXPECT_EQ(data.copyX(c.first, c.count, std::span(xs).first(c.room)), c.copied);
    EXPECT_EQ(data.copyY(c.first, c.count, std::span(ys).first(c.room)), c.copied);
    for (std::size_t i = 0; i < c.copied; ++i) {
        EXPECT_EQ(xs[i], 1 + 0.5 * static_cast<double>(c.first + i));
        EXPECT_EQ(ys[i], 100 + static_cast<double>(c.first + i));
    }
    for (std::size_t i = c.copied; i < xs.size(); ++i) {
        EXPECT_EQ(xs[i], sentinel) << i;
        EXPECT_EQ(ys[i], sentinel) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Copy,
    ::testing::Values(
        CopyCase{"All", 20, 0, 20, 20, 20},
        CopyCase{"CountLoweredToWhatFollowsFirst", 20, 15, 10, 20, 5},
        CopyCase{"FirstAtTheEnd", 20, 20, 5, 20, 0},
        CopyCase{"NoPoints", 0, 0, 5, 5, 0},
        CopyCase{"DestinationSmallerThanCount", 20, 2, 10, 3, 3},
        CopyCase{"EmptyDestination", 20, 0, 10, 0, 0}),
    ::testing::PrintToStringParamName());

TEST(CopyErrors, FirstBeyondThePointCount)
{
    const CurveData data = test::curve(0, 1, {1, 2});
    std::vector<double> out(4);
    try {
        data.copyY(3, 1, out);
        ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "first 3 is out of range 0..2");
    }
}

TEST(Storage, SetDataOfUnchangedSizeReusesTheStorage)
{
    CurveData data = test::curve(0, 1, {1, 2, 3});
    const double* before = data.y().data();
    const std::uint64_t revision = data.revision();
    const std::vector<double> next = {4, 5, 6};
    data.setData(2, 0.5, SpanSamples(next));
    EXPECT_EQ(data.y().data(), before);
    EXPECT_NE(data.revision(), revision);
    EXPECT_EQ(data.x(2), 3);
    EXPECT_EQ(data.y(2), 6);
}

// A vector handed over comes back holding the storage and the values it replaced, so that the old
// array is freed by no call of the curve's, and filled again it is taken without any allocation;
// a limit copies it and leaves it as it was.
TEST(Storage, TakingAVectorHandsTheReplacedStorageBack)
{
    CurveData data = test::curve(0, 1, {1, 2, 3});
    const double* replaced = data.y().data();
    std::vector<double> next = {4, 5, 6};
    const double* taken = next.data();
    data.setData(0, 1, std::move(next));
    EXPECT_EQ(data.y().data(), taken);
    EXPECT_EQ(next.data(), replaced);
    EXPECT_EQ(next, (std::vector<double>{1, 2, 3}));
    next = {7, 8, 9};
    data.setData(0, 1, std::move(next));
    EXPECT_EQ(data.y().data(), replaced);
    EXPECT_EQ(next.data(), taken);
    EXPECT_EQ(data.y(2), 9);

    CurveData limit(test::changes(), 0, 0, DataRole::Limit);
    std::vector<double> bound = {1, 1, 2};
    limit.setData(0, 1, std::move(bound));
    EXPECT_EQ(bound, (std::vector<double>{1, 1, 2}));
    EXPECT_EQ(limit.y(2), 2);
}

// A limit must be a real boundary; a curve's explicit x may run either way and its y hold gaps.
TEST(Storage, ExplicitPointsOfLimitsAndCurves)
{
    struct Case {
        std::vector<double> x, y;
        const char* limitError;
        const char* curveError;
        bool neverFalls;  // for the curve that takes them
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{0, 1, 1, 2}, {0, 0, 1, 1}, nullptr, nullptr, true},  // equal x: a vertical edge
        {{0, 2, 1}, {0, 0, 0}, "x decreases from 2 to 1 at point 2", nullptr, false},
        {{0, 1}, {0, nan}, "y[1] nan is not a finite number", nullptr, true},
        {{std::numeric_limits<double>::infinity()}, {0}, "x[0] inf is not a finite number", "x[0] inf is not a finite number", true},
        {{0, 1}, {0}, "x holds 2 values but y holds 1", "x holds 2 values but y holds 1", true},
    };
    auto expectError = [](const std::function<void()>& set, const char* error) {
        if (error == nullptr) {
            EXPECT_NO_THROW(set());
            return;
        }
        try {
            set();
            ADD_FAILURE() << "no error for " << error;
        } catch (const ModelError& e) {
            EXPECT_STREQ(e.what(), error);
        }
    };
    for (const Case& c : cases) {
        LimitList list(test::changes(), 0);
        expectError([&] { test::addLimit(list, {c.x, c.y}, LimitKind::Upper); }, c.limitError);
        EXPECT_EQ(list.count(), c.limitError ? 0u : 1u);

        CurveData curve = test::curve(0, 1, {7});
        expectError([&] { curve.setPoints(SpanSamples(c.x), SpanSamples(c.y)); }, c.curveError);
        if (c.curveError) {
            EXPECT_TRUE(curve.uniformX()) << "a refused array leaves the curve as it was";
            EXPECT_EQ(curve.pointCount(), 1u);
        } else {
            EXPECT_EQ(curve.xNeverFalls(), c.neverFalls) << c.x.size();
            EXPECT_EQ(curve.pointCount(), c.x.size());
        }
    }
}

// Explicit points of an unchanged count go into the storage the points have, as uniform ones do;
// refused, they still leave the points as they were; and the data's own arrays, even exchanged,
// are taken as any others.
TEST(Storage, ExplicitPointsOfUnchangedCountReuseTheStorage)
{
    CurveData data = test::curve(0, 1, {});
    data.setPoints(SpanSamples(std::vector<double>{1, 2, 3}), SpanSamples(std::vector<double>{4, 5, 6}));
    const double* xs = data.explicitX().data();
    const double* ys = data.y().data();
    const auto points = [&] {
        return std::pair{std::vector<double>(data.explicitX().begin(), data.explicitX().end()),
            std::vector<double>(data.y().begin(), data.y().end())};
    };
    const std::vector<double> falling{3, 2, 1};
    data.setPoints(SpanSamples(falling), SpanSamples(std::vector<double>{7, 8, 9}));
    EXPECT_EQ(points(), std::pair(falling, std::vector<double>{7, 8, 9}));
    EXPECT_FALSE(data.xNeverFalls());
    EXPECT_EQ(data.explicitX().data(), xs);
    EXPECT_EQ(data.y().data(), ys);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(data.setPoints(SpanSamples(std::vector<double>{0, 1, nan}), SpanSamples(falling)), ModelError);
    EXPECT_EQ(points(), std::pair(falling, std::vector<double>{7, 8, 9})) << "refused";
    EXPECT_FALSE(data.xNeverFalls()) << "refused";

    data.setPoints(SpanSamples(data.y()), SpanSamples(data.explicitX()));
    EXPECT_EQ(points(), std::pair(std::vector<double>{7, 8, 9}, falling)) << "exchanged";
    EXPECT_TRUE(data.xNeverFalls()) << "exchanged";
    data.setPoints(SpanSamples(data.explicitX()), SpanSamples(data.y()));
    EXPECT_EQ(points(), std::pair(std::vector<double>{7, 8, 9}, falling)) << "its own";
}

// An array that claims more points than any memory holds; its values are never read.
class Boundless final : public Samples {
public:
    std::size_t size() const override { return std::size_t{1} << 61; }
    void copyRange(std::size_t, std::span<double>) const override { ADD_FAILURE() << "read without room for it"; }
};

TEST(Storage, PointsThatDoNotFitInMemoryAreTheModelsErrorAndChangeNothing)
{
    CurveList curves(test::changes());
    curves.add("kept", 0, 1, SpanSamples(std::vector<double>{1, 2, 3}));
    LimitList limits(test::changes(), 0);
    test::addLimit(limits, {{0, 1}, {5, 5}}, LimitKind::Upper);
    const Boundless huge;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"CurveList add", [&] { curves.add("huge", 0, 1, huge); }},
        {"curve setData", [&] { curves.item(0)->data().setData(0, 1, huge); }},
        {"limit setData", [&] { limits.item(0)->data().setData(0, 1, huge); }},
        {"LimitList add", [&] { limits.add("huge", huge, huge, 1, true, true); }},
    };
    for (const auto& [what, call] : calls) {
        try {
            call();
            ADD_FAILURE() << what << ": no error";
        } catch (const ModelError& e) {
            EXPECT_STREQ(e.what(), "not enough memory for 2305843009213693952 points") << what;
        }
    }
    EXPECT_EQ(curves.count(), 1u);
    EXPECT_EQ(curves.item(0)->data().pointCount(), 3u);
    EXPECT_EQ(curves.item(0)->data().y(2), 3);
    EXPECT_EQ(limits.count(), 1u);
    EXPECT_EQ(limits.item(0)->data().pointCount(), 2u);
}


// A source whose values are not one array, such as an array of another number type: copied a
// chunk at a time.
class Scattered final : public Samples {
public:
    explicit Scattered(std::span<const double> values) : values_(values) {}
    std::size_t size() const override { return values_.size(); }
    void copyRange(std::size_t first, std::span<double> out) const override
    {
        std::copy_n(values_.begin() + std::ptrdiff_t(first), out.size(), out.begin());
    }

private:
    std::span<const double> values_;
};

// The extents of each block of y, which a view's pyramid takes instead of reading y again, are
// those of the values as they are: after a copy in chunks (sizes around the block and the chunk;
// the largest is copied past the caches, in parts at once on a machine of several processors),
// after a copy from a source that is not one array, and after taking a caller's vector.
TEST(BlockExtents, FollowEveryNewArray)
{
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(63), std::size_t(64), std::size_t(65),
             std::size_t(4096), std::size_t(64 * 64 * 3 + 17), std::size_t((1 << 20) + 17)}) {
        const std::vector<double> y = kernels::test::trialValues(n, n);
        CurveData data = test::curve(0, 1, {});
        const auto sameValues = [&] {
            return std::equal(y.begin(), y.end(), data.y().begin(), data.y().end(),
                [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
        };
        data.setData(0, 1, SpanSamples(y));
        EXPECT_TRUE(sameValues()) << "copied " << n;
        EXPECT_TRUE(kernels::test::sameExtents(data.blockExtents(), y)) << "copied " << n;
        data.setData(0, 1, Scattered(y));
        EXPECT_TRUE(sameValues()) << "copied from a scattered source " << n;
        EXPECT_TRUE(kernels::test::sameExtents(data.blockExtents(), y)) << "copied from a scattered source " << n;
        std::vector<double> owned = y;
        const double* storage = owned.data();
        data.setData(0, 1, std::move(owned));
        EXPECT_EQ(data.y().data(), n ? storage : data.y().data()) << "taken without a copy";
        EXPECT_TRUE(kernels::test::sameExtents(data.blockExtents(), y)) << "taken " << n;
    }
}

// The first x of each block, which a view searches explicit x through, are those of the points
// as they are: after new explicit points, after points appended (as the values come in), and none
// once x is even again.
TEST(BlockStarts, FollowEveryNewArrayOfX)
{
    const auto startsOf = [](const std::vector<double>& xs) {
        std::vector<double> out;
        for (std::size_t k = 0; k < xs.size(); k += kernels::BlockSize)
            out.push_back(xs[k]);
        return out;
    };
    const auto same = [](std::span<const double> a, const std::vector<double>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    };
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(64), std::size_t(65), std::size_t(64 * 5 + 3)}) {
        std::vector<double> xs(n);
        for (std::size_t i = 0; i < n; ++i)
            xs[i] = double(i) * 0.5 - 3.0;
        CurveData data = test::curve(0, 1, {});
        data.setPoints(SpanSamples(xs), SpanSamples(xs));
        EXPECT_TRUE(same(data.xBlockStarts(), startsOf(xs))) << "new points " << n;
        data.setData(0, 1, SpanSamples(xs));
        EXPECT_TRUE(data.xBlockStarts().empty()) << "even x " << n;
        for (std::size_t head : {std::size_t(0), n / 2, n}) {
            BlockStarts grown;
            grown.assign(std::span(xs).first(head));
            grown.extend(std::span(xs).first(std::min(n, head + 1)));
            grown.extend(xs);
            EXPECT_TRUE(same(grown.starts(), startsOf(xs))) << n << " points appended to " << head;
        }
    }
}

} // namespace
} // namespace velograph::model
