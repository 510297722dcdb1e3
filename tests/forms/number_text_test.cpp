// The toolkit's number texts: Str's leading space and 15 significant digits, digit patterns such
// as "###0", exact rounding of halves and of doubles that lie just beside them, and a period
// whatever the locale says.

#include "forms/errors.h"
#include "forms/number_text.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace forms::test {
namespace {

struct StrCase {
    double value;
    const char* text;
};

const StrCase strCases[] = {
    {0.0, " 0"},
    {-0.0, " 0"},
    {-54.6, "-54.6"},             // the double lies just below -54.6
    {74.1, " 74.1"},
    {0.5, " 0.5"},
    {-2.5, "-2.5"},
    {0.1 + 0.2, " 0.3"},
    {1.0 / 3, " 0.333333333333333"},
    {-2.0 / 3, "-0.666666666666667"},
    {123456789012345.0, " 123456789012345"},
    {100000000000000.5, " 100000000000001"},  // an exact half at the sixteenth digit goes up
    {999999999999999.5, " 1E+15"},            // and carries into a new digit
    {1234567890123456.0, " 1.23456789012346E+15"},
    {1e-5, " 0.00001"},
    {-1e-7, "-1E-07"},
    {1.5e300, " 1.5E+300"},
    {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
    {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
    {std::numeric_limits<double>::infinity(), " Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), " NaN"},
};

struct FormatCase {
    double value;
    const char* format;
    const char* text;
};

const FormatCase formatCases[] = {
    {0.0, "###0", "0"},
    {-0.0, "###0", "0"},
    {500.0, "###0", "500"},
    {1234.4, "###0", "1234"},
    {123456.2, "###0", "123456"},  // no grouping
    {1e20, "###0", "100000000000000000000"},
    {0.5, "###0", "1"},            // halves away from zero
    {2.5, "###0", "3"},
    {-2.5, "###0", "-3"},
    {0.49999999999999994, "###0", "0"},  // the double just below a half stays below it
    {-0.4, "###0", "0"},            // no sign on a value that rounds to zero
    {7.0, "000", "007"},
    {12345.0, "000", "12345"},      // the pattern never cuts the integer part
    {3.0, "0.00", "3.00"},
    {0.125, "0.00", "0.13"},        // an exact half
    {1.005, "0.00", "1.00"},        // lies just below 1.005
    {2.675, "0.00", "2.67"},
    {-0.001, "0.00", "0.00"},
    {0.5, "#.##", ".5"},
    {5.0, "#.##", "5"},             // no bare point
    {1.234, "#.##", "1.23"},
    {0.0, "#.##", ""},
    {1.0, "0.0#", "1.0"},
    {1.25, "0.0#", "1.25"},
    {0.999, "0.0#", "1.0"},         // the carry reaches the integer part
};

TEST(NumberText, StrWritesLeadingSpaceAndFifteenSignificantDigits)
{
    for (const StrCase& c : strCases)
        EXPECT_EQ(Str(c.value), c.text) << std::hexfloat << c.value;
}

TEST(NumberText, StrOfReadbacksCurve)
{
    // y(i) = i·i − i·15.1, with i·i formed as an integer: the texts a reader of the list expects.
    const char* expected[] = {" 0", "-14.1", "-26.2", "-36.3", "-44.4", "-50.5", "-54.6", "-56.7", "-56.8",
        "-54.9", "-51", "-45.1", "-37.2", "-27.3", "-15.4", "-1.5", " 14.4", " 32.3", " 52.2", " 74.1"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Str(static_cast<double>(i * i) - i * 15.1), expected[i]) << "y(" << i << ")";
}

TEST(NumberText, FormatFollowsTheDigitPattern)
{
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(Format(c.value, c.format), c.text) << std::hexfloat << c.value << " as " << c.format;
    EXPECT_EQ(Format(std::sqrt(300.0 * 300.0 + 400.0 * 400.0), "###0"), "500");
}

TEST(NumberText, FormatRejectsWhatItCannotWrite)
{
    for (const char* format : {"#,##0", "", ".", "0.0.0", "0 km", "0E+00"})
        EXPECT_THROW(Format(1.0, format), InvalidValueError) << '"' << format << '"';
    EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "###0"), OverflowError);
    EXPECT_THROW(Format(std::numeric_limits<double>::quiet_NaN(), "###0"), InvalidOperationError);
}

// Sets the C and Qt locales to German, whose decimal separator is a comma, and back.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::setlocale(LC_ALL, nullptr);
        previousQt = QLocale();
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, previous.c_str());
        QLocale::setDefault(previousQt);
    }
    std::string previous;
    QLocale previousQt;
};

TEST_F(GermanLocale, NumberTextsKeepThePeriod)
{
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5") << "the locale in force should write a comma";

    for (const StrCase& c : strCases)
        EXPECT_EQ(Str(c.value), c.text) << std::hexfloat << c.value;
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(Format(c.value, c.format), c.text) << std::hexfloat << c.value << " as " << c.format;
}

}  // namespace
}  // namespace forms::test
