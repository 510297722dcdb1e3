// Readback with the real control: the 20 lines of the list exactly, whatever the locale's
// decimal separator, and the curve as the plot holds it.

#include "readback/form1.h"

#include "program_test.h"

#include "velograph/model/plot.h"
#include "velograph/view/plot_widget.h"

#include <clocale>
#include <locale>

namespace readback_test {
namespace {

const std::vector<std::string> expectedLines = {
    " 0         0", " 1        -14.1", " 2        -26.2", " 3        -36.3", " 4        -44.4",
    " 5        -50.5", " 6        -54.6", " 7        -56.7", " 8        -56.8", " 9        -54.9",
    " 10        -51", " 11        -45.1", " 12        -37.2", " 13        -27.3", " 14        -15.4",
    " 15        -1.5", " 16         14.4", " 17         32.3", " 18         52.2", " 19         74.1",
};

// The process's C and C++ locales set as a user's environment sets them, for the test's span.
class UserLocale {
public:
    explicit UserLocale(const char* name)
    {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        if (ok_)
            std::locale::global(std::locale(name));
    }
    ~UserLocale()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

using ReadbackList = testsupport::ProgramTest<Form1>;

TEST_F(ReadbackList, TwentyLinesCharacterByCharacterInEveryLocale)
{
    struct Case {
        const char* locale;
        const char* decimalPoint;  // what the locale itself writes
    };
    for (const Case& c : {Case{"C", "."}, Case{"de_DE.UTF-8", ","}, Case{"fr_FR.UTF-8", ","}}) {
        SCOPED_TRACE(c.locale);
        UserLocale locale(c.locale);
        ASSERT_TRUE(locale.ok()) << "the locale " << c.locale << " is missing: scripts/install-deps.sh makes it";
        ASSERT_STREQ(std::localeconv()->decimal_point, c.decimalPoint);

        Form1& f = open({.plot = testsupport::Plot::Real});
        std::vector<std::string> lines;
        for (std::int32_t i = 0; i < f.List1.ListCount(); ++i)
            lines.push_back(f.List1.List(i));
        EXPECT_EQ(lines, expectedLines);
    }
}

TEST_F(ReadbackList, ThePlotHoldsOneCurveOfTwentyMarkedPointsAndKeepsItsStoredXRange)
{
    Form1& f = open({.plot = testsupport::Plot::Real});
    const auto& plot = *qobject_cast<velograph::view::PlotWidget*>(f.Velograph1.widget())->plot();
    ASSERT_EQ(plot.curves().count(), 1u);
    const auto& curve = *plot.curves().item(0);
    EXPECT_EQ(curve.name(), "One");
    EXPECT_EQ(curve.data().mode(), velograph::model::CurveMode::LineAndPoints);
    ASSERT_EQ(curve.data().pointCount(), 20u);
    EXPECT_EQ(curve.data().x(19), 19.0);
    EXPECT_EQ(curve.data().y(19), 74.10000000000002);
    EXPECT_EQ(curve.data().y(6), -54.599999999999994);
    const velograph::model::Range x = plot.axis(velograph::model::AxisId::X).range();
    EXPECT_EQ(x.min, 0.19);
    EXPECT_EQ(x.max, 21);
}

} // namespace
} // namespace readback_test
