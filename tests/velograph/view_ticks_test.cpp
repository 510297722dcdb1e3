#include "velograph/view/tick_label.h"
#include "velograph/view/ticks.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

TEST(TickLabel, AnAxisWritesAllItsTicksAlikeAndFarFromZeroAsAnOffset)
{
    struct Case {
        double lo, hi, step;
        const char* offset;
        std::vector<const char*> values;
    };
    const Case cases[] = {
        {0, 2, 0.5, "", {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        {0, 10, 2, "", {"0", "2", "4", "6", "8", "10"}},
        {0.1, 0.35, 0.05, "", {"0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}},
        {-1e-17, 0.2, 0.1, "", {"0.0", "0.1", "0.2"}},  // rounding residue and negative zero read as 0
        // Fine steps: seven digits in full, every label with them.
        {0.4929380, 0.4929386, 2e-7, "", {"0.4929380", "0.4929382", "0.4929384", "0.4929386"}},
        {17.72898, 17.72904, 2e-5, "", {"17.72898", "17.72900", "17.72902", "17.72904"}},
        // More digits than that: the common part once, each tick its difference.
        {17.7291302, 17.7291308, 2e-7, "17.72913", {"+2e-7", "+4e-7", "+6e-7", "+8e-7"}},
        {-17.7291312, -17.7291305, 2e-7, "-17.72913", {"-1.2e-6", "-1.0e-6", "-0.8e-6", "-0.6e-6"}},
        {1e12, 1e12 + 15, 5, "1000000000000", {"+0", "+5", "+10", "+15"}},
        {1e15 + 10, 1e15 + 30, 10, "1e+15", {"+10", "+20", "+30"}},
        // Very large and very small values share one exponent.
        {0, 1.5e40, 5e39, "", {"0.0e+40", "0.5e+40", "1.0e+40", "1.5e+40"}},
        {-1e-300, 1e-300, 1e-300, "", {"-1e-300", "0e-300", "1e-300"}},
        {1e-7, 1.4e-7, 2e-8, "", {"1.0e-7", "1.2e-7", "1.4e-7"}},
        {3e12, 5e12, 1e12, "", {"3e+12", "4e+12", "5e+12"}},
    };
    for (const Case& c : cases) {
        const Ticks t = ticksAt(c.lo, c.hi, c.step);
        const TickTexts texts = tickTexts(t.major, t.step);
        std::vector<std::string> got;
        for (const QString& v : texts.values)
            got.push_back(v.toStdString());
        EXPECT_EQ(got, std::vector<std::string>(c.values.begin(), c.values.end())) << c.lo << ".." << c.hi;
        EXPECT_EQ(texts.offset.toStdString(), c.offset) << c.lo << ".." << c.hi;
    }
}

TEST(TickLabel, NeighboursDifferAndShareTheirDecimalsAtEveryZoom)
{
    // Zooming in on 2.3435517 and on 1e6 + 0.3 from a wide view, a step at a time.
    for (const double centre : {2.3435517, 1e6 + 0.3, -0.000123}) {
        for (double half = 1e3; half > std::abs(centre) * 1e-13; half /= 3.7) {
            const double step = niceStep(2 * half, 8);
            const Ticks t = ticksAt(centre - half, centre + half, step);
            const TickTexts texts = tickTexts(t.major, t.step);
            auto decimals = [](const QString& s) {
                const qsizetype point = s.indexOf(u'.');
                const qsizetype end = s.contains(u'e') ? s.indexOf(u'e') : s.size();
                return point < 0 ? 0 : end - point - 1;
            };
            for (std::size_t i = 0; i < texts.values.size(); ++i) {
                EXPECT_EQ(decimals(texts.values[i]), decimals(texts.values[0])) << centre << " ± " << half;
                if (i > 0) {
                    EXPECT_NE(texts.values[i], texts.values[i - 1]) << centre << " ± " << half;
                }
                // Seven significant digits at most, whatever the zoom.
                QString digits = texts.values[i];
                digits.remove(QRegularExpression(QStringLiteral("e.*|[^0-9]")));
                while (digits.startsWith(u'0') && digits.size() > 1)
                    digits.remove(0, 1);
                EXPECT_LE(digits.size(), 7) << texts.values[i].toStdString();
            }
        }
    }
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
