// Bandfill's load handler against the recording stand-in: every call in order, each object on
// the way fetched afresh for its statement, the values in the types the window passes, and the
// ends of every array.

#include "bandfill/form1.h"

#include "program_test.h"

#include <regex>

namespace bandfill_test {
namespace {

// Each array of 51 values as its count, its first and its last value: "A[51]{0 … 50}".
std::vector<std::string> withArrayEnds(std::vector<std::string> lines)
{
    static const std::regex array(R"(A\[(\d+)\]\{([^,}]*)(?:, [^,}]*)*, ([^,}]*)\})");
    for (std::string& line : lines)
        line = std::regex_replace(line, array, "A[$1]{$2 … $3}");
    return lines;
}

using BandfillCalls = testsupport::ProgramTest<Form1>;

TEST_F(BandfillCalls, LoadBuildsThreeCurvesAndTwoBandsStatementByStatement)
{
    open();
    // Every call, the gets that fetch an object on the way included.
    const std::string X = "A[51]{0 … 50}";
    EXPECT_TRUE(shell::callsMatch(withArrayEnds(host.recorder.lines()), {
        "get Velograph.CurveList",
        "call Velograph.CurveList.Add(S \"one\", R8 0, R8 1, A[51]{0 … 10.6331893450086}, I4 -1)",
        "get Velograph.CurveList.Add.Data",
        "put Velograph.CurveList.Add.Data.Level = I2 -50",
        "get Velograph.CurveList.Add.LimitList",
        "call Velograph.CurveList.Add.LimitList.Add(S \"T1lo\", " + X + ", A[51]{-20 … -22.457765813294422}, I4 -1, I4 2, B true, B true)",
        "get Velograph.CurveList.Add.LimitList.Add.Data",
        "put Velograph.CurveList.Add.LimitList.Add.Data.Level = I2 -50",
        "call Velograph.CurveList.Add.LimitList.Add(S \"T1hi\", " + X + ", A[51]{15 … 18.674990356331577}, I4 -1, I4 1, B true, B true)",
        "get Velograph.CurveList.Add.LimitList.Add.Data",
        "put Velograph.CurveList.Add.LimitList.Add.Data.Level = I2 -50",
        "get Velograph.LimitList",
        "call Velograph.LimitList.Add(S \"T2lo\", " + X + ", A[51]{-10 … -10.151589806561304}, I4 -1, I4 2, B true, B true)",
        "get Velograph.LimitList.Add.Data",
        "put Velograph.LimitList.Add.Data.Level = I2 50",
        "call Velograph.LimitList.Add(S \"T2hi\", " + X + ", A[51]{40 … 7.947307272415152}, I4 -1, I4 1, B true, B true)",
        "get Velograph.LimitList.Add.Data",
        "put Velograph.LimitList.Add.Data.Level = I2 50",
        "get Velograph.CurveList",
        "call Velograph.CurveList.Add(S \"two\", R8 0, R8 1, A[51]{20 … 18.11746844806744}, I4 -1)",
        "get Velograph.CurveList.Add.Data",
        "put Velograph.CurveList.Add.Data.Level = I2 50",
        "get Velograph.CurveList",
        "call Velograph.CurveList.Add(S \"three\", R8 0, R8 1, A[51]{0 … 4.87827440216717}, I4 -1)",
        "get Velograph.CurveList.Add.Data",
        "put Velograph.CurveList.Add.Data.Level = I2 50",
        "get Velograph.CurveList.Add.Data",
        "get Velograph.CurveList.Add.Data.Color",
        "put Velograph.CurveList.Add.Data.Color.Color = I4 16777215",
        "get Velograph.Options",
        "get Velograph.Options.MainSwitch",
        "put Velograph.Options.MainSwitch.On = B true",
        "get Velograph.Axes",
        "get Velograph.Axes.XAxis",
        "put Velograph.Axes.XAxis.Maximum = I2 50",
    }));
}

} // namespace
} // namespace bandfill_test
