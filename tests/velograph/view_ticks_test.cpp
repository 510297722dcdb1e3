#include "velograph/view/tick_label.h"
#include "velograph/view/ticks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velograph::view;

TEST(Ticks, NiceStepsAreOneTwoFiveTimesPowersOfTen)
{
    struct Case {
        double span;
        int maxIntervals;
        double step;
    };
    for (const Case& c : {Case{10, 10, 1}, Case{10, 5, 2}, Case{10, 4, 5}, Case{10, 2, 5}, Case{10, 1, 10},
             Case{200, 8, 50}, Case{20.81, 10, 5}, Case{0.003, 6, 0.0005}, Case{4904.765, 8, 1000},
             Case{1e-12, 5, 2e-13}}) {
        EXPECT_NEAR(niceStep(c.span, c.maxIntervals), c.step, c.step * 1e-12) << c.span << "/" << c.maxIntervals;
    }
    EXPECT_EQ(niceStep(0.0, 5), 0.0);
    EXPECT_EQ(niceStep(NAN, 5), 0.0);
    EXPECT_DOUBLE_EQ(nextNiceStep(1.0), 2.0);
    EXPECT_DOUBLE_EQ(nextNiceStep(2.0), 5.0);
    EXPECT_DOUBLE_EQ(nextNiceStep(5.0), 10.0);
    EXPECT_DOUBLE_EQ(nextNiceStep(0.05), 0.1);
}

TEST(Ticks, MajorAndMinorTicksCoverTheRange)
{
    const Ticks t = ticksAt(0.19, 21, 5);
    EXPECT_EQ(t.major, (std::vector<double>{5, 10, 15, 20}));
    // Steps of 5 split into five, the first minor above 0.19 being 1.
    ASSERT_FALSE(t.minor.empty());
    EXPECT_DOUBLE_EQ(t.minor.front(), 1.0);
    EXPECT_DOUBLE_EQ(t.minor.back(), 21.0);
    EXPECT_EQ(t.minor.size(), 21u - 4u);

    const Ticks y = ticksAt(100, -100, 50);  // either order
    EXPECT_EQ(y.major, (std::vector<double>{-100, -50, 0, 50, 100}));
    EXPECT_EQ(ticksAt(-1, 1, 0.2).minor.size(), 40u - 10u);  // a step of 2 splits into four

    // Nothing that cannot be drawn: a step lost in the magnitude, a huge count, no step at all.
    EXPECT_TRUE(ticksAt(1e20, 1e20 + 1e6, 1).major.empty());
    EXPECT_TRUE(ticksAt(0, 1e9, 1).major.empty());
    EXPECT_TRUE(ticksAt(0, 1, 0).major.empty());
    // Tick numbers past what a double counts exactly give no ticks, not a loop without end.
    EXPECT_TRUE(ticksAt(1, 1 + 1.1e-15, 1e-16).major.empty());
    EXPECT_TRUE(ticksAt(1, 1 + 1.1e-15, 2e-16).minor.empty());
    EXPECT_EQ(ticksAt(1e15, 1e15 + 10, 5).major.size(), 3u);
    EXPECT_TRUE(ticksAt(0, INFINITY, 1).major.empty());
}

TEST(TickLabel, ValueTextFollowsTheStep)
{
    EXPECT_EQ(tickValueText(20, 5), "20");
    EXPECT_EQ(tickValueText(-0.5, 0.5), "-0.5");
    EXPECT_EQ(tickValueText(0.30000000000000004, 0.1), "0.3");
    EXPECT_EQ(tickValueText(1e-17, 0.1), "0.0");
    EXPECT_EQ(tickValueText(2500, 500), "2500");
    EXPECT_EQ(tickValueText(3e12, 1e12), "3e+12");
}

TEST(TickLabel, FormatSubstitutesAndDropsEmptyLines)
{
    struct Case {
        const char* format;
        const char* suffix;
        QStringList lines;
    };
    for (const Case& c : {Case{"%x\\n%X", "km", {"100", "km"}}, Case{"%x\\n%X", "", {"100"}},
             Case{"%x %X", "V", {"100 V"}}, Case{"%X\\n%x", "", {"100"}}, Case{"", "km", {}},
             Case{"<%x>\\n\\n%%X", "s", {"<100>", "%s"}}, Case{"100%", "", {"100%"}}}) {
        EXPECT_EQ(tickLabelLines(c.format, "100", c.suffix), c.lines) << c.format;
    }
}
