#include "velograph/view/scale_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using velograph::view::ScaleMap;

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

TEST(ScaleMap, DegenerateAndNonFiniteRangesStillMap)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double d1, d2, p1, p2;
    };
    for (const Case& c : {Case{5, 5, 0, 100}, Case{0, 0, 0, 100}, Case{1e300, 1e300, 0, 100},
             Case{-1e308, 1e308, 0, 100}, Case{nan, 1, 0, 100}, Case{0, inf, 0, 100}, Case{0, 1, 7, 7},
             Case{0, 1, nan, 100}}) {
        const ScaleMap m(c.d1, c.d2, c.p1, c.p2);
        EXPECT_TRUE(std::isfinite(m.factor()) && m.factor() != 0.0) << c.d1 << " " << c.d2;
        const double v = m.toValue(m.p1() + 10.0);
        EXPECT_TRUE(std::isfinite(v)) << c.d1 << " " << c.d2;
        EXPECT_TRUE(std::isfinite(m.toPixel(m.d1())));
    }
    // An axis with min == max is centred on its value.
    const ScaleMap same(5, 5, 0, 100);
    EXPECT_DOUBLE_EQ(same.toPixel(5.0), 50.0);
}
