// Offsets between limits and curves, and a band that follows a curve.

#include "model_fixtures.h"

#include "velograph/model/floating.h"
#include "velograph/model/model_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velograph::model {
namespace {

using test::Polyline;

// A band from −10 to +10 over x 0..10, and a pulse-like curve with noise inside it.
class Band : public ::testing::Test {
protected:
    Band() : list(test::changes(), 0)
    {
        test::addLimit(list, {{0, 10}, {10, 10}}, LimitKind::Upper);
        test::addLimit(list, {{0, 10}, {-10, -10}}, LimitKind::Lower);
    }

    static std::vector<double> samples(double shift)
    {
        std::vector<double> y(101);
        for (std::size_t i = 0; i < y.size(); ++i)
            y[i] = shift + 4 * std::sin(static_cast<double>(i) * 0.3) + (i % 7 == 0 ? 1.5 : 0);
        return y;
    }
    double offsetTo(const CurveData& curve) const { return model::offsetTo(*list.item(0), list, curve); }
    double bandOffset() const { return list.item(0)->offset(); }

    LimitList list;
};

TEST_F(Band, ApplyingTheNegatedOffsetTwiceLeavesTheBandWhereTheFirstPutIt)
{
    const CurveData curve = test::curve(0, 0.1, samples(3));
    list.applyOffset(-offsetTo(curve));
    const double first = bandOffset();
    EXPECT_NE(first, 0);
    list.applyOffset(-offsetTo(curve));
    EXPECT_NEAR(bandOffset(), first, 1e-12);
    EXPECT_NEAR(offsetTo(curve), 0, 1e-12);
}

TEST_F(Band, BalancesTheSignedMarginsOfAFailingCurve)
{
    // Entirely above the band: excess a = 5 over the upper limit, shortfall b = −25 under the
    // lower one. Clamping either margin at 0 would not centre the curve.
    const CurveData curve = test::curve(0, 1, std::vector<double>(11, 15));
    EXPECT_DOUBLE_EQ(offsetTo(curve), -15);
    list.applyOffset(15);
    EXPECT_DOUBLE_EQ(offsetTo(curve), 0);
}

TEST_F(Band, FollowsACurveShiftedByFive)
{
    const CurveData before = test::curve(0, 0.1, samples(0));
    const CurveData after = test::curve(0, 0.1, samples(5));
    list.applyOffset(-offsetTo(before));
    const double centred = bandOffset();
    list.applyOffset(-offsetTo(after));
    EXPECT_NEAR(bandOffset() - centred, 5, 1e-12);
}

TEST_F(Band, LeavesNonFinitePointsOut)
{
    std::vector<double> y = samples(2);
    const double clean = offsetTo(test::curve(0, 0.1, y));
    y[10] = std::numeric_limits<double>::quiet_NaN();
    y[20] = std::numeric_limits<double>::infinity();
    y[30] = -std::numeric_limits<double>::infinity();
    std::vector<double> without = samples(2);
    without[10] = without[20] = without[30] = 0;  // well inside, never the worst
    const double offset = offsetTo(test::curve(0, 0.1, y));
    EXPECT_TRUE(std::isfinite(offset));
    EXPECT_DOUBLE_EQ(offset, offsetTo(test::curve(0, 0.1, without)));
    EXPECT_DOUBLE_EQ(offset, clean);
}

TEST(Offset, WithoutABandIsTheMeanDifferenceOverTheSharedRange)
{
    // A list with only an upper limit at 10 over x 2..4; the curve is 1, 2, 3 there and 100
    // outside, where nothing is shared.
    LimitList list(test::changes(), 0);
    test::addLimit(list, {{2, 4}, {10, 10}}, LimitKind::Upper);
    const CurveData curve = test::curve(0, 1, {100, 100, 1, 2, 3, 100});
    EXPECT_DOUBLE_EQ(offsetTo(*list.item(0), list, curve), 8);

    // Between two curves' data: this − other.
    EXPECT_DOUBLE_EQ(offsetTo(test::curve(0, 1, {5, 5, 5}), test::curve(1, 1, {1, 3, 9})), 3);
    // Nothing shared: 0.
    EXPECT_DOUBLE_EQ(offsetTo(test::curve(0, 1, {5, 5}), test::curve(10, 1, {1})), 0);
}

// Values near the largest doubles, whose differences or sums overflow although the offset does not.
struct ExtremeOffset {
    const char* what;
    std::vector<test::Polyline> upper;  // flat or sloped, over x 0..10
    std::vector<test::Polyline> lower;
    double x0;                          // the curve's first x, then steps of 1
    std::vector<double> curve;
    double expected;
};

TEST(Offset, NearTheLargestDoublesIsComputedWithoutOverflow)
{
    const ExtremeOffset cases[] = {
        {"a margin overflows", {{{0, 10}, {1e308, 1e308}}}, {{{0, 10}, {0, 0}}}, 0, {-1e308}, 1.5e308},
        {"b - a overflows", {{{0, 10}, {1e308, 1e308}}}, {{{0, 10}, {0.9e308, 0.9e308}}}, 0, {0}, 0.95e308},
        {"the sum overflows", {{{0, 10}, {1e308, 1e308}}}, {}, 0, {0, 0}, 1e308},
        {"the slope overflows", {{{0, 10}, {-1e308, 1e308}}}, {}, 7.5, {0}, 0.5e308},
        {"the step along x overflows", {{{-1e308, 1e308}, {0, 1e308}}}, {}, 0, {0}, 0.5e308},
        {"x ends too close to halve", {{{0, 4.9e-324}, {-1e308, 1e308}}}, {}, 0, {0}, -1e308},
    };
    for (const ExtremeOffset& c : cases) {
        LimitList list(test::changes(), 0);
        for (const test::Polyline& p : c.upper)
            test::addLimit(list, p, LimitKind::Upper);
        for (const test::Polyline& p : c.lower)
            test::addLimit(list, p, LimitKind::Lower);
        EXPECT_DOUBLE_EQ(offsetTo(*list.item(0), list, test::curve(c.x0, 1, c.curve)), c.expected) << c.what;
    }
    // Between two curves' data: the differences 1.5e308, 1e308 and 1e308 sum beyond the top.
    EXPECT_NEAR(offsetTo(test::curve(0, 1, {1e308, 1e308, 1e308}), test::curve(0, 1, {-0.5e308, 0, 0})),
        0.5e308 + 2 * (1e308 / 3), 1e295);
}

TEST(Offset, BeyondTheLargestDoubleIsAnError)
{
    try {
        offsetTo(test::curve(0, 1, {1e308}), test::curve(0, 1, {-1e308}));
        ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "the offset to the other data lies beyond the largest number");
    }
    LimitList list(test::changes(), 0);
    test::addLimit(list, {{0, 10}, {1.5e308, 1.5e308}}, LimitKind::Upper);
    test::addLimit(list, {{0, 10}, {1.2e308, 1.2e308}}, LimitKind::Lower);
    // a = -3e308, b = 2.7e308: the band would have to move by 2.85e308.
    EXPECT_THROW(offsetTo(*list.item(0), list, test::curve(0, 1, {-1.5e308})), ModelError);
}

TEST(ApplyOffset, AnOffsetThatWouldCarryALimitBeyondTheLargestDoubleIsRefusedAndMovesNone)
{
    LimitList list(test::changes(), 0);
    test::addLimit(list, {{0, 10}, {10, 10}}, LimitKind::Upper);
    test::addLimit(list, {{0, 10}, {1e308, -10}}, LimitKind::Lower);
    list.applyOffset(-1e308);
    EXPECT_THROW(list.applyOffset(-1e308), ModelError);  // the upper limit's offset
    list.applyOffset(1e308);
    list.applyOffset(0.7e308);
    EXPECT_THROW(list.applyOffset(0.2e308), ModelError);  // the lower limit's point at 1e308
    for (const auto& limit : list.limits())
        EXPECT_DOUBLE_EQ(limit->offset(), 0.7e308);
}

} // namespace
} // namespace velograph::model
