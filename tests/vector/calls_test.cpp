// Vector's calls on the control, in order and with their types, against the recording stand-in:
// the grid, the axes and the hidden texts at load; what a pointer move does to one arrow; the
// direction and tangent given to every arrow by the combo box and the check box.

#include "vector/form1.h"

#include "user_input.h"
#include "program_test.h"

#include <cmath>
#include <optional>

namespace vector_test {
namespace {

using shell::I4;
using velograph::Variant;

class VectorCalls : public testsupport::ProgramTest<Form1> {
protected:
    void SetUp() override { open(); }
    // The plot holds `count` markers from now on; the calls so far are forgotten.
    void markers(std::int32_t count)
    {
        host.recorder.answer("MarkerList.Count", Variant(count));
        host.recorder.clear();
    }
    // A click's calls: the count, then each marker fetched and its arrow's `member` set to `value`.
    static std::vector<std::string> eachMarker(int count, const std::string& member, const std::string& value)
    {
        std::vector<std::string> lines{"get Velograph.MarkerList.Count"};
        for (int k = 0; k < count; ++k) {
            lines.push_back("get Velograph.MarkerList.Item(I4 " + std::to_string(k) + ")");
            lines.push_back("put Velograph.MarkerList.Item.Arrow." + member + " = " + value);
        }
        return lines;
    }
};

TEST_F(VectorCalls, LoadBuildsTheGridRowByRowThenTheAxesThenHidesFiveTexts)
{
    // The products c × 1.3 as the plot receives them: 3 × 1.3 is not 3.9.
    const char* grid[] = {"1.3", "2.6", "3.9000000000000004", "5.2", "6.5", "7.800000000000001", "9.1", "10.4",
        "11.700000000000001", "13"};
    std::vector<std::string> expected;
    for (const char* y : grid) {
        for (const char* x : grid) {
            expected.push_back("call Velograph.MarkerList.Add(R8 " + std::string(x) + ", R8 " + y + ", I4 16711680, I4 12)");
            expected.push_back("put Velograph.MarkerList.Add.Arrow.Length = I2 1");
        }
    }
    ASSERT_EQ(expected[0], "call Velograph.MarkerList.Add(R8 1.3, R8 1.3, I4 16711680, I4 12)");
    ASSERT_EQ(expected[18], "call Velograph.MarkerList.Add(R8 13, R8 1.3, I4 16711680, I4 12)");
    ASSERT_EQ(expected[20], "call Velograph.MarkerList.Add(R8 1.3, R8 2.6, I4 16711680, I4 12)");
    ASSERT_EQ(expected[198], "call Velograph.MarkerList.Add(R8 13, R8 13, I4 16711680, I4 12)");
    expected.insert(expected.end(), {
        "put Velograph.Axes.XAxis.Minimum = I2 0",
        "put Velograph.Axes.XAxis.Maximum = R8 14.3",
        "put Velograph.Axes.YAxis.Minimum = I2 0",
        "put Velograph.Axes.YAxis.Maximum = R8 14.3",
        "put Velograph.Axes.XAxis.Grid = I4 0",
        "put Velograph.Axes.YAxis.Grid = I4 0",
    });
    for (int item : {0, 1, 2, 7, 8}) {
        expected.push_back("get Velograph.TextList.Item(I4 " + std::to_string(item) + ")");
        expected.push_back("put Velograph.TextList.Item.Visible = B false");
    }
    // Nothing else, and in particular no direction or tangent: the arrows keep the control's
    // defaults although the widgets show "Out" and a clear box.
    EXPECT_TRUE(shell::callsMatch(calls(), expected));
    EXPECT_EQ(form->ComboDirection.Text(), "Out");
    EXPECT_EQ(form->CheckTangent.Value(), 0);
}

// One marker at (X, Y) and the pointer at (px, py) in data units.
struct PointerCase {
    const char* name;
    double X, Y, px, py;
    std::optional<double> angle;  // none: the marker is skipped
    double length = 0;
    const char* exactAngle = nullptr;  // the angle's text where it must be exact
};

TEST_F(VectorCalls, PointerMoveTurnsAndSizesEachArrowTowardsThePointer)
{
    const PointerCase cases[] = {
        {"straight above (dx = 0)", 5, 5, 5, 9, std::nullopt},
        {"on the marker", 5, 5, 5, 5, std::nullopt},
        {"level, to the right", 5, 5, 6, 5, 0.0, 0.5, "R8 0"},
        {"level, to the left", 5, 5, -4, 5, 3.14159265358979, 0.1, "R8 3.14159265358979"},
        {"4 right, 3 up", 1.3, 2.6, 5.3, 5.6, 0.643501, 1.0 / 6},
        {"3 left, 4 down", 10, 10, 7, 6, 4.068888, 1.0 / 6},
        {"outside the axes", 13, 13, 1e6, 13, 0.0, 1 / (1e6 - 13 + 1)},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        markers(1);
        host.recorder.answer("Axes.XAxis.PixelToValue", Variant(c.px));
        host.recorder.answer("Axes.YAxis.PixelToValue", Variant(c.py));
        host.recorder.answer("MarkerList.Item.X", Variant(c.X));
        host.recorder.answer("MarkerList.Item.Y", Variant(c.Y));
        const shell::PointerPosition after = shell::raisePointerMove(plotEvents(), I4{17}, I4{-23});
        EXPECT_EQ(after.x, I4{17});
        EXPECT_EQ(after.y, I4{-23});

        const std::vector<std::string> lines = calls();
        std::vector<std::string> expected = {
            "call Velograph.Axes.XAxis.PixelToValue(&I4 17)",
            "call Velograph.Axes.YAxis.PixelToValue(&I4 -23)",
            "get Velograph.MarkerList.Count",
            "get Velograph.MarkerList.Item(I4 0)",
            "get Velograph.MarkerList.Item.X",
        };
        if (!c.angle) {
            EXPECT_TRUE(shell::callsMatch(lines, expected));
            continue;
        }
        expected.push_back("get Velograph.MarkerList.Item.Y");
        ASSERT_EQ(lines.size(), expected.size() + 2);
        EXPECT_TRUE(shell::callsMatch({lines.begin(), lines.end() - 2}, expected));
        const std::string anglePut = "put Velograph.MarkerList.Item.Arrow.Angle = R8 ";
        const std::string lengthPut = "put Velograph.MarkerList.Item.Arrow.Length = R8 ";
        ASSERT_EQ(lines[lines.size() - 2].rfind(anglePut, 0), 0u) << lines[lines.size() - 2];
        ASSERT_EQ(lines.back().rfind(lengthPut, 0), 0u) << lines.back();
        EXPECT_NEAR(std::stod(lines[lines.size() - 2].substr(anglePut.size())), *c.angle, 5e-7);
        EXPECT_NEAR(std::stod(lines.back().substr(lengthPut.size())), c.length, 1e-12);
        if (c.exactAngle) {
            EXPECT_EQ(lines[lines.size() - 2].substr(anglePut.size() - 3), c.exactAngle);
        }
    }
}

TEST_F(VectorCalls, PointerMoveReadsTheCountOnceAndVisitsEveryMarker)
{
    markers(3);
    host.recorder.answer("Axes.XAxis.PixelToValue", Variant(4.0));
    host.recorder.answer("Axes.YAxis.PixelToValue", Variant(0.0));
    host.recorder.answerInTurn("MarkerList.Item.X", {Variant(3.0), Variant(4.0), Variant(5.0)});
    host.recorder.answer("MarkerList.Item.Y", Variant(0.0));
    shell::raisePointerMove(plotEvents(), I4{0}, I4{0});
    // The middle marker is straight below the pointer and keeps its arrow.
    EXPECT_TRUE(shell::callsMatch(calls(), {
        "call Velograph.Axes.XAxis.PixelToValue(&I4 0)",
        "call Velograph.Axes.YAxis.PixelToValue(&I4 0)",
        "get Velograph.MarkerList.Count",
        "get Velograph.MarkerList.Item(I4 0)",
        "get Velograph.MarkerList.Item.X",
        "get Velograph.MarkerList.Item.Y",
        "put Velograph.MarkerList.Item.Arrow.Angle = R8 0",
        "put Velograph.MarkerList.Item.Arrow.Length = R8 0.5",
        "get Velograph.MarkerList.Item(I4 1)",
        "get Velograph.MarkerList.Item.X",
        "get Velograph.MarkerList.Item(I4 2)",
        "get Velograph.MarkerList.Item.X",
        "get Velograph.MarkerList.Item.Y",
        "put Velograph.MarkerList.Item.Arrow.Angle = R8 3.14159265358979",
        "put Velograph.MarkerList.Item.Arrow.Length = R8 0.5",
    }));

    markers(0);
    shell::raisePointerMove(plotEvents(), I4{5}, I4{6});
    EXPECT_TRUE(shell::callsMatch(calls(), {
        "call Velograph.Axes.XAxis.PixelToValue(&I4 5)",
        "call Velograph.Axes.YAxis.PixelToValue(&I4 6)",
        "get Velograph.MarkerList.Count",
    }));
}

TEST_F(VectorCalls, PointerMoveStopsAtAnOverflowingDistance)
{
    markers(1);
    host.recorder.answer("Axes.XAxis.PixelToValue", Variant(1e200));
    host.recorder.answer("Axes.YAxis.PixelToValue", Variant(0.0));
    host.recorder.answer("MarkerList.Item.X", Variant(0.0));
    host.recorder.answer("MarkerList.Item.Y", Variant(0.0));
    shell::raisePointerMove(plotEvents(), I4{0}, I4{0});
    ASSERT_TRUE(session->failure().has_value());
    EXPECT_NE(session->failure()->find("Overflow"), std::string::npos) << *session->failure();
    for (const std::string& line : calls())
        EXPECT_EQ(line.find("Arrow"), std::string::npos) << line;
}

TEST_F(VectorCalls, PickingAnEntryGivesEveryArrowItsDirection)
{
    const std::pair<const char*, const char*> picks[] = {{"In", "I4 2"}, {"None", "I4 0"}, {"Out", "I4 1"}};
    for (const auto& [entry, code] : picks) {
        markers(3);
        forms::user::pick(form->ComboDirection, entry);
        EXPECT_TRUE(shell::callsMatch(calls(), eachMarker(3, "Direction", code))) << entry;
    }
}

TEST_F(VectorCalls, OnlyAnExactEntryChangesTheDirection)
{
    for (const char* text : {"in", " Out", "Out ", "NONE", ""}) {
        markers(2);
        form->ComboDirection.Text(text);
        form->ComboDirection.Click();
        EXPECT_TRUE(shell::callsMatch(calls(), {"get Velograph.MarkerList.Count", "get Velograph.MarkerList.Item(I4 0)",
                                      "get Velograph.MarkerList.Item(I4 1)"}))
            << '"' << text << '"';
    }
}

TEST_F(VectorCalls, TheTextIsReadAfreshForEachMarker)
{
    // The text changes while the loop runs: from the second marker on it is "None".
    const shell::Marker marker = shell::Velograph{host.recorder.root()}.MarkerList().Item(I4{0});
    markers(3);
    host.recorder.answer("MarkerList.Item", [this, &marker](std::span<Variant> args) {
        if (args[0].target().i4() == 1)
            form->ComboDirection.Text("None");
        return Variant(marker.object());
    });
    form->ComboDirection.Text("In");
    form->ComboDirection.Click();
    std::vector<std::string> expected = eachMarker(3, "Direction", "I4 0");
    expected[2] = "put Velograph.MarkerList.Item.Arrow.Direction = I4 2";
    EXPECT_TRUE(shell::callsMatch(calls(), expected));
}

TEST_F(VectorCalls, TangentIsTrueOnlyWhileTheBoxIsChecked)
{
    markers(2);
    forms::user::click(form->CheckTangent);
    EXPECT_TRUE(shell::callsMatch(calls(), eachMarker(2, "Tangent", "B true")));
    markers(2);
    forms::user::click(form->CheckTangent);
    EXPECT_TRUE(shell::callsMatch(calls(), eachMarker(2, "Tangent", "B false")));
    markers(2);
    form->CheckTangent.Value(2);
    EXPECT_TRUE(shell::callsMatch(calls(), eachMarker(2, "Tangent", "B false"))) << "greyed counts as clear";
}

} // namespace
} // namespace vector_test
