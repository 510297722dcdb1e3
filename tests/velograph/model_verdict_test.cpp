// The verdict: which points of a curve fail which limits.

#include "model_fixtures.h"

#include "velograph/model/plot.h"
#include "velograph/model/verdict.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

namespace velograph::model {
namespace {

using test::Polyline;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct VerdictCase {
    std::string name;
    Polyline limit;
    LimitKind kind;
    double offset;
    double x0;
    double dx;
    std::vector<double> y;
    std::vector<std::size_t> failing;  // indices of the points that fail
};

// A case prints as its name, which CTest then shows as the test's (never a byte dump).
std::ostream& operator<<(std::ostream& out, const VerdictCase& c) { return out << c.name; }

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, JudgesEachPointAgainstTheLimitAtItsX)
{
    const VerdictCase& c = GetParam();
    LimitList list(test::changes(), 0);
    test::addLimit(list, c.limit, c.kind);
    if (c.offset != 0)
        list.applyOffset(c.offset);

    // The same points read forwards (dx > 0) and backwards (dx < 0) get the same verdict.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "negative step" : "positive step");
        std::vector<double> y = c.y;
        std::vector<std::size_t> failing = c.failing;
        double x0 = c.x0;
        double dx = c.dx;
        if (reversed) {
            std::reverse(y.begin(), y.end());
            for (auto& i : failing)
                i = y.size() - 1 - i;
            std::sort(failing.begin(), failing.end());
            x0 = c.x0 + dx * static_cast<double>(y.size() - 1);
            dx = -dx;
        }
        const CurveData data = test::curve(x0, dx, y);
        EXPECT_EQ(withinLimits(data, {&list}), failing.empty());
        std::vector<std::uint8_t> outside;
        markOutside(data, {&list}, outside);
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < outside.size(); ++i)
            if (outside[i])
                marked.push_back(i);
        EXPECT_EQ(marked, failing);
    }
}

const Polyline flat10{{0, 10}, {10, 10}};
// An upper limit that drops from 10 to 0 at x = 5: a vertical edge.
const Polyline step{{0, 5, 5, 10}, {10, 10, 0, 0}};

INSTANTIATE_TEST_SUITE_P(Cases, Verdict,
    ::testing::Values(
        VerdictCase{"TouchingUpperPasses", flat10, LimitKind::Upper, 0, 0, 1, {10, 10, 10}, {}},
        VerdictCase{"AboveUpperFails", flat10, LimitKind::Upper, 0, 0, 1, {9, 10.001, 9}, {1}},
        VerdictCase{"BelowLowerFails", flat10, LimitKind::Lower, 0, 0, 1, {10, 11, 9.5}, {2}},
        VerdictCase{"InterpolatesBetweenLimitPoints", Polyline{{0, 10}, {0, 10}}, LimitKind::Upper, 0, 0, 2.5,
            {0, 2.5, 5.01, 7.5, 10}, {2}},
        VerdictCase{"OutsideTheLimitsRangeIsNotJudged", Polyline{{2, 4}, {0, 0}}, LimitKind::Upper, 0, 0, 1,
            {100, 100, -1, 0, -1, 100}, {}},
        VerdictCase{"StricterValueAtAVerticalEdge", step, LimitKind::Upper, 0, 4, 0.5, {9, 9, 0.5, 0, 0}, {2}},
        VerdictCase{"VerticalEdgeOfALowerLimit", Polyline{{0, 5, 5, 10}, {0, 0, -10, -10}}, LimitKind::Lower, 0, 4, 1,
            {0, -1, -5}, {1}},
        VerdictCase{"NaNPointFails", flat10, LimitKind::Upper, 0, 0, 1, {0, nan, 0}, {1}},
        VerdictCase{"NaNPointOutsideTheRangeIsNotJudged", Polyline{{1, 2}, {10, 10}}, LimitKind::Upper, 0, 0, 1,
            {nan, 0, 0, nan}, {}},
        VerdictCase{"InfinitePointFails", Polyline{{0, 10}, {-10, -10}}, LimitKind::Lower, 0, 0, 1,
            {0, -std::numeric_limits<double>::infinity()}, {1}},
        VerdictCase{"OffsetShiftsTheLimit", flat10, LimitKind::Upper, -2, 0, 1, {8, 8.5}, {1}},
        VerdictCase{"OnePointLimitJudgesOnlyItsX", Polyline{{3}, {0}}, LimitKind::Upper, 0, 0, 1, {5, 5, 5, 1, 5}, {3}}),
    ::testing::PrintToStringParamName());

TEST(VerdictLists, OnlyActiveLimitsJudge)
{
    LimitList list(test::changes(), 0);
    test::addLimit(list, {{0, 10}, {0, 0}}, LimitKind::Upper, false);
    EXPECT_TRUE(withinLimits(test::curve(0, 1, {5, 5}), {&list}));
}

TEST(VerdictLists, PlotLimitsAndCurveLimitsJudgeTogether)
{
    Plot plot;
    const std::vector<double> y = {0, 0, 0};
    auto curve = plot.curves().add("c", 0, 1, SpanSamples(y));
    test::addLimit(plot.limits(), {{0, 2}, {1, 1}}, LimitKind::Upper);
    EXPECT_TRUE(plot.withinLimits(*curve));

    // The curve's own lower limit at 0.5 fails it although the plot's limits pass it.
    test::addLimit(curve->limits(), {{0, 2}, {0.5, 0.5}}, LimitKind::Lower);
    EXPECT_FALSE(plot.withinLimits(*curve));

    // Another curve is judged by the plot's limits only.
    auto other = plot.curves().add("d", 0, 1, SpanSamples(y));
    EXPECT_TRUE(plot.withinLimits(*other));
}

} // namespace
} // namespace velograph::model
