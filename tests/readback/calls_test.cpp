// Readback's calls on the control against the recording stand-in: the load handler, the
// read-back with n passed on from CopyX to CopyY, and what the list shows when the copies
// answer with no points, with fewer points, or with more than the arrays hold.

#include "readback/form1.h"

#include "program_test.h"

namespace readback_test {
namespace {

using velograph::Variant;

// A copy answer: writes first + 0, first + 1, ... as long as the array lent has room and sets
// the count to `copied`, whatever the array holds.
shell::Recorder::Answer copyAnswering(std::int32_t copied, double first)
{
    return [copied, first](std::span<Variant> args) {
        const auto& out = args[2].target().doubles();
        for (std::size_t i = 0; i < out.size && i < static_cast<std::size_t>(std::max(copied, 0)); ++i)
            const_cast<double*>(out.data)[i] = first + static_cast<double>(i);
        args[1].target() = Variant(copied);
        return Variant();
    };
}

class ReadbackCalls : public testsupport::ProgramTest<Form1> {
protected:
    // Opens the window with the control answering PointCount and the two copies as given.
    Form1& open(std::int32_t pointCount, std::int32_t copiedX, std::int32_t copiedY)
    {
        host.recorder.answer("CurveList.Item.Data.PointCount", Variant(pointCount));
        host.recorder.answer("CurveList.Item.Data.CopyX", copyAnswering(copiedX, 0));
        host.recorder.answer("CurveList.Item.Data.CopyY", copyAnswering(copiedY, 100));
        return ProgramTest::open();
    }
    std::vector<std::string> lines(const Form1& f) const
    {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < f.List1.ListCount(); ++i)
            out.push_back(f.List1.List(i));
        return out;
    }
};

TEST_F(ReadbackCalls, LoadAddsTheVariantsSetsTheModeAndReadsTheCurveBackAfresh)
{
    Form1& f = open(20, 20, 20);
    const std::string zeros21 = "&A[21]{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}";
    EXPECT_TRUE(shell::callsMatch(host.recorder.lines(), {
        "get Velograph.CurveList",
        "call Velograph.CurveList.Add(S \"One\", R8 0, R8 1, V[20]{R8 0, R8 -14.1, R8 -26.2, R8 -36.3, R8 -44.4, R8 -50.5, "
        "R8 -54.599999999999994, R8 -56.7, R8 -56.8, R8 -54.900000000000006, R8 -51, R8 -45.099999999999994, "
        "R8 -37.19999999999999, R8 -27.299999999999983, R8 -15.400000000000006, R8 -1.5, R8 14.400000000000006, "
        "R8 32.30000000000001, R8 52.19999999999999, R8 74.10000000000002}, I4 -1)",
        "get Velograph.CurveList.Add.Data",
        "put Velograph.CurveList.Add.Data.Mode = I4 2",
        "get Velograph.CurveList",
        "get Velograph.CurveList.Item(I2 0)",
        "get Velograph.CurveList.Item.Data",
        "get Velograph.CurveList.Item.Data.PointCount",
        "call Velograph.CurveList.Item.Data.CopyX(I4 0, &I4 20, " + zeros21 + ")",
        "call Velograph.CurveList.Item.Data.CopyY(I4 0, &I4 20, " + zeros21 + ")",
    }));
    ASSERT_EQ(f.List1.ListCount(), 20);
    EXPECT_EQ(f.List1.List(0), " 0         100");
    EXPECT_EQ(f.List1.List(19), " 19         119");
}

TEST_F(ReadbackCalls, NoPointsMakeTwoCopiesOfNoneIntoArraysOfOneAndAnEmptyList)
{
    Form1& f = open(0, 0, 0);
    const auto made = calls();
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[made.size() - 2], "call Velograph.CurveList.Item.Data.CopyX(I4 0, &I4 0, &A[1]{0})");
    EXPECT_EQ(made[made.size() - 1], "call Velograph.CurveList.Item.Data.CopyY(I4 0, &I4 0, &A[1]{0})");
    EXPECT_EQ(f.List1.ListCount(), 0);
    EXPECT_EQ(session->failure(), std::nullopt);
}

TEST_F(ReadbackCalls, ACopyThatLowersTheCountListsOnlyThatManyPoints)
{
    Form1& f = open(20, 5, 3);
    EXPECT_EQ(calls().back().substr(0, 60), "call Velograph.CurveList.Item.Data.CopyY(I4 0, &I4 5, &A[21]")
        << "CopyY is asked for the count CopyX left";
    EXPECT_EQ(lines(f), (std::vector<std::string>{" 0         100", " 1         101", " 2         102"}));
    EXPECT_EQ(session->failure(), std::nullopt);
}

TEST_F(ReadbackCalls, ACountLargerThanTheArraysStopsAtTheFirstIndexOutsideThem)
{
    // Arrays 0..3 for a point count of 3; the copies claim 6 points.
    Form1& f = open(3, 6, 6);
    EXPECT_EQ(session->failure(), "Subscript out of range: index 4, bounds 0..3");
    ASSERT_EQ(session->messages().size(), 1u);
    EXPECT_EQ(session->messages()[0].text, "Run-time error: Subscript out of range: index 4, bounds 0..3");
    EXPECT_EQ(session->messages()[0].caption, "Readback");
    EXPECT_EQ(session->exitStatus(), 1);
    // The lines before the failure were listed; index 3 lies inside the arrays.
    EXPECT_EQ(lines(f), (std::vector<std::string>{" 0         100", " 1         101", " 2         102",
                              " 3         103"}));
}

} // namespace
} // namespace readback_test
