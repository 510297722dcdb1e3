#include "velograph/model/scale_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using velograph::model::ScaleMap;

TEST(ScaleMap, MapsBothWaysAndFlipsForY)
{
    const ScaleMap x(0.0, 10.0, 100.0, 600.0);
    EXPECT_DOUBLE_EQ(x.toPixel(0.0), 100.0);
    EXPECT_DOUBLE_EQ(x.toPixel(10.0), 600.0);
    EXPECT_DOUBLE_EQ(x.toPixel(-2.0), 0.0);  // outside the range it extrapolates
    EXPECT_DOUBLE_EQ(x.toValue(350.0), 5.0);

    const ScaleMap y(-100.0, 100.0, 250.0, 50.0);  // pixels grow downwards
    EXPECT_DOUBLE_EQ(y.toPixel(100.0), 50.0);
    EXPECT_DOUBLE_EQ(y.toPixel(0.0), 150.0);
    EXPECT_LT(y.factor(), 0.0);
    for (double p : {50.0, 77.5, 250.0, 1e6})
        EXPECT_NEAR(y.toPixel(y.toValue(p)), p, 1e-9 * std::max(1.0, p));
}

TEST(ScaleMap, RangesUpToTheLargestDoublesMapTheirEndsAndMiddle)
{
    const double top = std::numeric_limits<double>::max();
    struct Case {
        double v0, v1;
    };
    for (const Case& c : {Case{0, 1e308}, Case{-1e308, 1e308}, Case{-top, top}, Case{top, -top},
             Case{1e300, 1e300 + 1e290}, Case{-1e-290, 1e-290}}) {
        const ScaleMap m(c.v0, c.v1, 200.0, 0.0);
        const double middle = c.v0 / 2 + c.v1 / 2;
        EXPECT_NEAR(m.toPixel(c.v0), 200.0, 1e-3) << c.v0 << " " << c.v1;
        EXPECT_NEAR(m.toPixel(c.v1), 0.0, 1e-3) << c.v0 << " " << c.v1;
        EXPECT_NEAR(m.toPixel(middle), 100.0, 1e-3) << c.v0 << " " << c.v1;
        EXPECT_NEAR(m.toPixel(m.toValue(37.0)), 37.0, 1e-3) << c.v0 << " " << c.v1;
        // Far outside, the answers stay finite.
        EXPECT_TRUE(std::isfinite(m.toPixel(c.v1 > c.v0 ? top : -top)));
        EXPECT_TRUE(std::isfinite(m.toValue(1e9)));
    }
}

TEST(ScaleMap, DegenerateAndNonFiniteRangesStillMap)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v0, v1, p0, p1;
    };
    for (const Case& c : {Case{5, 5, 0, 100}, Case{0, 0, 0, 100}, Case{1e300, 1e300, 0, 100},
             Case{nan, 1, 0, 100}, Case{0, inf, 0, 100}, Case{0, 1, 7, 7}, Case{0, 1, nan, 100},
             Case{0, 5e-324, 0, 100}}) {
        const ScaleMap m(c.v0, c.v1, c.p0, c.p1);
        EXPECT_TRUE(std::isfinite(m.factor()) && m.factor() != 0.0) << c.v0 << " " << c.v1;
        EXPECT_TRUE(std::isfinite(m.toValue(m.p0() + 10.0))) << c.v0 << " " << c.v1;
        EXPECT_TRUE(std::isfinite(m.toPixel(m.v0())));
    }
    // An axis with min == max is centred on its value.
    const ScaleMap same(5, 5, 0, 100);
    EXPECT_DOUBLE_EQ(same.toPixel(5.0), 50.0);
}
