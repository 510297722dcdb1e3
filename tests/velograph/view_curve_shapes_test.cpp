// What a curve draws, checked without painting: the fill's polygons down to zero and the marks of
// its points.
#include "velograph/view/curve_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velograph::view;

namespace {

const QRectF Box(-100, -100, 400, 300);
constexpr double Zero = 80.0;

Polyline lineOf(const std::vector<std::vector<QPointF>>& pieces)
{
    Polyline line;
    for (const auto& piece : pieces) {
        line.breakLine();
        for (const QPointF& p : piece)
            line.add(p);
    }
    return line;
}

std::vector<QPolygonF> polygonsOf(const Polyline& line, const QRectF& box = Box)
{
    std::vector<QPolygonF> out;
    fillPolygons(line, Zero, box, [&](const QPolygonF& p) { out.push_back(p); });
    return out;
}

// Pieces side by side share one polygon that runs along zero between them; pieces that go back
// over each other are filled each on its own, else the run along zero would cut across them.
TEST(CurveFill, PiecesSideBySideShareAPolygonAlongZero)
{
    const std::vector<QPolygonF> rising = polygonsOf(lineOf({{{0, 10}, {10, 20}}, {{20, 30}, {30, 40}}}));
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_EQ(rising[0], QPolygonF({{0, Zero}, {0, 10}, {10, 20}, {10, Zero}, {20, Zero}, {20, 30}, {30, 40}, {30, Zero}}));

    const std::vector<QPolygonF> back = polygonsOf(lineOf({{{0, 10}, {30, 20}}, {{20, 30}, {40, 40}}}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], QPolygonF({{20, Zero}, {20, 30}, {40, 40}, {40, Zero}}));
}

// The raster engine refuses a polygon of too many edges: a long run comes in parts that meet, so
// that the fill has no seam and no part is refused.
TEST(CurveFill, LongRunsComeInPartsThatMeet)
{
    std::vector<QPointF> run;
    for (int i = 0; i < 10000; ++i)
        run.emplace_back(i * 0.02, 40 + 20 * std::sin(i * 0.01));
    const std::vector<QPolygonF> parts = polygonsOf(lineOf({run}));
    ASSERT_GT(parts.size(), 2u);
    std::size_t covered = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        EXPECT_LE(std::size_t(parts[k].size()), MaxFillPoints + 2) << k;
        EXPECT_EQ(parts[k].front().y(), Zero);
        EXPECT_EQ(parts[k].back().y(), Zero);
        if (k > 0) {
            EXPECT_EQ(parts[k][1], parts[k - 1][parts[k - 1].size() - 2]) << "part " << k << " starts where the last ended";
        }
        covered += std::size_t(parts[k].size()) - 2;
    }
    EXPECT_EQ(covered, run.size() + parts.size() - 1);
}

// A line leaving the box is filled within the box only.
TEST(CurveFill, StaysInTheBox)
{
    const QRectF box(0, 0, 100, 100);
    for (const QPolygonF& p : polygonsOf(lineOf({{{10, 50}, {50, -1e6}, {90, 50}}}), box))
        for (const QPointF& q : p)
            EXPECT_TRUE(box.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(q)) << q.x() << ", " << q.y();
}

// Marks show for points within a mark's size of the area, and once where they would cover each
// other exactly.
TEST(CurveMarks, WithinReachAndOnce)
{
    const Polyline line = lineOf({{{-6, 10}, {-2, 10}, {5, 5}, {5.1, 5.1}, {5.3, 5}, {50, 50}, {50, 52.5}, {50, 53.5}}});
    EXPECT_EQ(markCentres(line, QRectF(0, 0, 100, 50), 3.0),
        (std::vector<QPointF>{{-2, 10}, {5, 5}, {5.3, 5}, {50, 50}, {50, 52.5}}));
}

} // namespace
