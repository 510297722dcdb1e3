// The object model's boundary, member by member: what each call returns, or the error it raises.

#include "dispatch_fixtures.h"

#include "velograph/dispatch/error.h"

#include <gtest/gtest.h>

#include <limits>

namespace velograph::dispatch {
namespace {

using test::call;
using test::get;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
const double three[] = {5, 6, 7};
const double two[] = {5, 6};
const double decreasing[] = {0, 2, 1};
const Variant numbers[] = {1.0, std::int16_t{2}, std::int32_t{3}};
const Variant withText[] = {1.0, "2", 3.0};
const Variant withNaN[] = {1.0, nan};
Variant pixel50 = std::int32_t{50};
Variant count2 = std::int32_t{2};
Variant countNegative = std::int32_t{-1};
double outStorage[8];
// An array that claims more doubles than any memory holds; the control must fail before reading it.
const std::span<const double> boundless(outStorage, std::size_t{1} << 61);

Variant doubles(std::span<const double> values) { return Variant(values); }
Variant variants(std::span<const Variant> values) { return Variant(values); }

struct Row {
    const char* object;   // which object of the fixture
    int member;
    Kind kind;
    std::vector<Variant> args;
    std::string expect;   // the result as test::describe writes it, or "error: " and the message
    const char* objectArgument = nullptr;  // an object of the fixture inserted as the first argument
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.object << "." << row.member << " " << kindName(row.kind) << " -> " << row.expect;
}

ObjectRef objectOf(const test::Control& c, const std::string& name)
{
    const ObjectRef axes = get(c.control, 5);
    const ObjectRef plotLimits = get(c.control, 9);
    const ObjectRef limit = call(plotLimits, 2, Kind::Get, {std::int32_t{0}}).object();
    const ObjectRef marker = call(get(c.control, 11), 3, Kind::Get, {std::int32_t{0}}).object();
    if (name == "Velograph") return c.control;
    if (name == "CurveList") return get(c.control, 8);
    if (name == "Curve") return c.curve();
    if (name == "CurveData") return get(c.curve(), 1);
    if (name == "CurveLimits") return get(c.curve(), 3);
    if (name == "LimitList") return plotLimits;
    if (name == "Limit") return limit;
    if (name == "LimitData") return get(limit, 1);
    if (name == "Axes") return axes;
    if (name == "XAxis") return get(axes, 2);
    if (name == "YAxis") return get(axes, 3);
    if (name == "BitmapMode") return get(axes, 1);
    if (name == "MarkerList") return get(c.control, 11);
    if (name == "Marker") return marker;
    if (name == "Arrow") return get(marker, 16);
    if (name == "TextList") return get(c.control, 2);
    if (name == "TextItem") return call(get(c.control, 2), 4, Kind::Get, {std::int32_t{0}}).object();
    if (name == "ColorList") return get(c.control, 1);
    if (name == "ColorSetting") return call(get(c.control, 1), 3, Kind::Get, {std::int32_t{0}}).object();
    if (name == "BitmapList") return get(c.control, 10);
    if (name == "Ticker") return get(c.control, 13);
    if (name == "Options") return get(c.control, 3);
    if (name == "MainSwitch") return get(get(c.control, 3), 1);
    throw std::logic_error("no object " + name);
}

class Members : public ::testing::TestWithParam<Row> {};

// A row's test name as CTest lists it: the object, the member number and the kind, then the
// row's place in its table, which tells rows of the same member apart.
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return std::string(info.param.object) + "_" + std::to_string(info.param.member) + "_"
        + std::string(kindName(info.param.kind)) + "_" + std::to_string(info.index);
}

TEST_P(Members, ReturnTheirResultOrRaiseTheControlsError)
{
    const Row& row = GetParam();
    const test::Control c;
    std::vector<Variant> args = row.args;
    if (row.objectArgument != nullptr)
        args.insert(args.begin(), Variant(objectOf(c, row.objectArgument)));
    std::string actual;
    try {
        actual = test::describe(objectOf(c, row.object)->invoke(row.member, row.kind, args));
    } catch (const Error& e) {
        actual = std::string("error: ") + e.what();
    }
    EXPECT_EQ(actual, row.expect);
}

const auto I2 = [](int v) { return Variant(static_cast<std::int16_t>(v)); };
const auto I4 = [](std::int64_t v) { return Variant(static_cast<std::int32_t>(v)); };
constexpr Kind Get = Kind::Get;
constexpr Kind Put = Kind::Put;
constexpr Kind Call = Kind::Call;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Velograph, Members, ::testing::Values(
    Row{"Velograph", 8, Get, {}, "Object CurveList"},
    Row{"Velograph", 13, Get, {}, "Object Ticker"},
    Row{"Velograph", 7, Get, {}, "error: Velograph.#7: member 7 not found"},
    Row{"Velograph", 8, Put, {I4(1)}, "error: Velograph.CurveList: cannot put: the member supports get"},
    Row{"Velograph", 8, Get, {I4(1)}, "error: Velograph.CurveList: takes 0 arguments, not 1"},
    Row{"Options", 1, Get, {}, "Object Switch"}), rowName);

INSTANTIATE_TEST_SUITE_P(CurveList, Members, ::testing::Values(
    Row{"CurveList", 1, Get, {}, "I4 1"},
    Row{"CurveList", 4, Get, {I2(0)}, "Object Curve"},
    Row{"CurveList", 4, Call, {I2(0)}, "Object Curve"},
    Row{"CurveList", 4, Get, {}, "error: CurveList.Item: takes 1 argument, not 0"},
    Row{"CurveList", 4, Get, {I2(3)}, "error: CurveList.Item: index 3 is out of range 0..0"},
    Row{"CurveList", 4, Get, {I4(-1)}, "error: CurveList.Item: index -1 is out of range 0..0"},
    Row{"CurveList", 4, Get, {0.5}, "error: CurveList.Item: index 0.5 is not a whole number"},
    Row{"CurveList", 4, Get, {nan}, "error: CurveList.Item: index nan is not a whole number"},
    Row{"CurveList", 4, Get, {"0"}, "error: CurveList.Item: index must be a number, not String"},
    Row{"CurveList", 4, Get, {1e16}, "error: CurveList.Item: index 10000000000000000 is out of range 0..0"},
    Row{"CurveList", 4, Get, {-1e300}, "error: CurveList.Item: index -1e+300 is out of range"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(three), I4(-1)}, "Object Curve"},
    Row{"CurveList", 10, Call, {"d", I2(0), I4(1), variants(numbers), I2(2)}, "Object Curve"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(boundless), I4(-1)},
        "error: CurveList.Add: not enough memory for 2305843009213693952 points"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(three), I4(-2)},
        "error: CurveList.Add: count -2 must be -1 (all) or 0..3"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(three), I4(4)},
        "error: CurveList.Add: count 4 is larger than the 3 values given"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(three), 2.5},
        "error: CurveList.Add: count 2.5 is not a whole number"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, variants(withText), I4(-1)},
        "error: CurveList.Add: y[1] must be a number, not String"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, 7.0, I4(-1)},
        "error: CurveList.Add: y must be an array of numbers, not R8"},
    Row{"CurveList", 10, Call, {"d", 0.0, nan, doubles(three), I4(-1)},
        "error: CurveList.Add: dx nan is not a finite number"},
    Row{"CurveList", 10, Call, {I4(1), 0.0, 1.0, doubles(three), I4(-1)},
        "error: CurveList.Add: name must be a String, not I4"},
    Row{"CurveList", 10, Call, {"d", 0.0, 1.0, doubles(three)}, "error: CurveList.Add: takes 5 arguments, not 4"}), rowName);

INSTANTIATE_TEST_SUITE_P(Curve, Members, ::testing::Values(
    Row{"Curve", 1, Get, {}, "Object CurveData"},
    Row{"Curve", 2, Get, {}, "Boolean true"},
    Row{"Curve", 2, Call, {}, "Boolean true"},
    Row{"Curve", 2, Put, {true}, "error: Curve.WithinLimits: cannot put: the member supports get and call"},
    Row{"Curve", 3, Get, {}, "Object LimitList"},
    Row{"CurveLimits", 1, Get, {}, "I4 0"},
    Row{"CurveLimits", 2, Get, {I4(0)}, "error: LimitList.Item: index 0 is out of range: the list is empty"}), rowName);

INSTANTIATE_TEST_SUITE_P(CurveData, Members, ::testing::Values(
    Row{"CurveData", 1, Get, {}, "Object ColorSetting"},
    Row{"CurveData", 9, Get, {}, "I4 3"},
    Row{"CurveData", 9, Put, {I4(3)}, "error: CurveData.PointCount: cannot put: the member supports get"},
    Row{"CurveData", 5, Put, {I4(130)}, "Empty"},
    Row{"CurveData", 5, Put, {I4(256)}, "error: CurveData.FillOpacity: opacity 256 is out of range 0..255"},
    Row{"CurveData", 5, Get, {}, "error: CurveData.FillOpacity: cannot get: the member supports put"},
    Row{"CurveData", 6, Put, {I4(4)}, "Empty"},
    Row{"CurveData", 6, Put, {I4(5)}, "error: CurveData.Mode: mode 5 is out of range 0..4"},
    Row{"CurveData", 14, Put, {I2(3)}, "Empty"},
    Row{"CurveData", 14, Put, {I4(70000)}, "error: CurveData.Level: level 70000 does not fit a 16-bit integer"},
    Row{"CurveData", 22, Put, {true}, "Empty"},
    Row{"CurveData", 22, Put, {I4(1), I4(2)}, "error: CurveData.FillOutside: takes 1 argument, not 2"},
    Row{"CurveData", 28, Get, {}, "R8 0", "CurveData"},
    Row{"CurveData", 28, Call, {}, "error: CurveData.OffsetTo: other must be a CurveData, not Axis", "XAxis"},
    Row{"CurveData", 28, Call, {I4(1)}, "error: CurveData.OffsetTo: other must be an object of the control, not I4"},
    Row{"CurveData", 31, Call, {0.0, 0.5, doubles(two), I4(-1)}, "Empty"},
    Row{"CurveData", 31, Call, {0.0, inf, doubles(two), I4(-1)}, "error: CurveData.SetData: dx inf is not a finite number"},
    Row{"CurveData", 31, Call, {0.0, 1.0, doubles(two), I4(3)},
        "error: CurveData.SetData: count 3 is larger than the 2 values given"},
    Row{"CurveData", 39, Call, {I4(0), Variant::ref(count2), Variant::writableArray(outStorage)}, "Empty"},
    Row{"CurveData", 39, Call, {I4(-1), I4(2), Variant::writableArray(outStorage)},
        "error: CurveData.CopyX: first -1 is negative"},
    Row{"CurveData", 40, Call, {I4(0), Variant::ref(countNegative), Variant::writableArray(outStorage)},
        "error: CurveData.CopyY: count -1 is negative"},
    Row{"CurveData", 40, Call, {I4(4), I4(1), Variant::writableArray(outStorage)},
        "error: CurveData.CopyY: first 4 is out of range 0..3"},
    Row{"CurveData", 40, Call, {I4(0), I4(1), doubles(three)},
        "error: CurveData.CopyY: out is an array lent for reading only; pass it by reference"},
    Row{"CurveData", 40, Call, {I4(0), I4(1), 1.0},
        "error: CurveData.CopyY: out must be an array of doubles passed by reference, not R8"},
    Row{"CurveData", 32, Call, {}, "error: CurveData.#32: member 32 not found"}), rowName);

INSTANTIATE_TEST_SUITE_P(Limits, Members, ::testing::Values(
    Row{"LimitList", 1, Get, {}, "I4 2"},
    Row{"LimitList", 2, Get, {I4(1)}, "Object Limit"},
    Row{"LimitList", 2, Get, {I4(2)}, "error: LimitList.Item: index 2 is out of range 0..1"},
    Row{"LimitList", 6, Call, {"m", doubles(three), doubles(three), I4(-1), I4(1), true, true}, "Object Limit"},
    Row{"LimitList", 6, Call, {"m", doubles(decreasing), doubles(three), I4(-1), I4(1), true, true},
        "error: LimitList.Add: x decreases from 2 to 1 at point 2"},
    Row{"LimitList", 6, Call, {"m", doubles(decreasing), doubles(three), I4(2), I4(2), true, I2(0)}, "Object Limit"},
    Row{"LimitList", 6, Call, {"m", doubles(three), doubles(three), I4(-1), I4(3), true, true},
        "error: LimitList.Add: kind 3 is neither 1 (upper) nor 2 (lower)"},
    Row{"LimitList", 6, Call, {"m", doubles(three), doubles(two), I4(-1), I4(1), true, true},
        "error: LimitList.Add: x holds 3 values but y holds 2"},
    Row{"LimitList", 6, Call, {"m", doubles(three), doubles(two), I4(3), I4(1), true, true},
        "error: LimitList.Add: count 3 is larger than the 2 values given"},
    Row{"LimitList", 10, Call, {I2(1)}, "Empty"},
    Row{"LimitList", 10, Call, {nan}, "error: LimitList.ApplyOffset: offset nan is not a finite number"},
    Row{"LimitList", 10, Call, {-inf}, "error: LimitList.ApplyOffset: offset -inf is not a finite number"},
    Row{"Limit", 1, Get, {}, "Object CurveData"},
    Row{"Limit", 4, Put, {false}, "Empty"},
    Row{"Limit", 4, Put, {"no"}, "error: Limit.ShowName: show name must be a Boolean or a number, not String"},
    // The curve is 0, 1, 2 in a band from −10 to 10: worst excess −8, worst shortfall −10.
    Row{"LimitData", 28, Get, {}, "R8 -1", "CurveData"},
    Row{"LimitData", 31, Call, {0.0, 0.5, doubles(two), I4(-1)}, "Empty"},
    Row{"LimitData", 31, Call, {0.0, -0.5, doubles(two), I4(-1)},
        "error: CurveData.SetData: dx -0.5 is negative: a limit's x must not decrease"},
    Row{"LimitData", 31, Call, {0.0, 0.5, variants(withNaN), I4(-1)},
        "error: CurveData.SetData: y[1] nan is not a finite number"}), rowName);

INSTANTIATE_TEST_SUITE_P(Axes, Members, ::testing::Values(
    Row{"Axes", 1, Get, {}, "Object Switch"},
    Row{"Axes", 4, Get, {}, "Object Axis"},
    Row{"Axes", 9, Call, {}, "Empty"},
    Row{"Axes", 9, Get, {}, "error: Axes.Rescale: cannot get: the member supports call"},
    Row{"XAxis", 2, Put, {I2(5)}, "Empty"},
    Row{"XAxis", 3, Put, {14.3}, "Empty"},
    Row{"XAxis", 3, Put, {nan}, "error: Axis.Maximum: maximum nan is not a finite number"},
    Row{"XAxis", 3, Put, {"50"}, "error: Axis.Maximum: maximum must be a number, not String"},
    Row{"XAxis", 6, Put, {I4(2)}, "Empty"},
    Row{"XAxis", 6, Put, {I4(3)}, "error: Axis.Grid: grid 3 is out of range 0..2"},
    Row{"XAxis", 14, Get, {Variant::ref(pixel50)}, "R8 5"},
    Row{"YAxis", 14, Call, {I4(25)}, "R8 75"},
    Row{"XAxis", 15, Get, {2.5}, "R8 25"},
    Row{"XAxis", 15, Get, {inf}, "error: Axis.ValueToPixel: value inf is not a finite number"},
    Row{"BitmapMode", 1, Get, {}, "Boolean false"},
    Row{"BitmapMode", 1, Put, {I2(1)}, "Empty"},
    Row{"BitmapMode", 1, Put, {"on"}, "error: Switch.On: on must be a Boolean or a number, not String"},
    Row{"MainSwitch", 1, Put, {true}, "Empty"}), rowName);

INSTANTIATE_TEST_SUITE_P(Markers, Members, ::testing::Values(
    Row{"MarkerList", 1, Get, {}, "I4 1"},
    Row{"MarkerList", 3, Get, {I4(0)}, "Object Marker"},
    Row{"MarkerList", 3, Get, {I4(1)}, "error: MarkerList.Item: index 1 is out of range 0..0"},
    Row{"MarkerList", 4, Call, {1.0, 2.0, I4(0x80000011), I4(12)}, "Object Marker"},
    Row{"MarkerList", 4, Call, {1.0, 2.0, I4(0), I4(13)}, "error: MarkerList.Add: style 13 is out of range 0..12"},
    Row{"MarkerList", 4, Call, {nan, 2.0, I4(0), I4(1)}, "error: MarkerList.Add: x nan is not a finite number"},
    Row{"Marker", 1, Get, {}, "R8 1.5"},
    Row{"Marker", 2, Put, {I2(4)}, "Empty"},
    Row{"Marker", 16, Get, {}, "Object Arrow"},
    Row{"Arrow", 3, Put, {I4(2)}, "Empty"},
    Row{"Arrow", 3, Put, {I4(3)}, "error: Arrow.Direction: direction 3 is out of range 0..2"},
    Row{"Arrow", 4, Put, {I2(1)}, "Empty"},
    Row{"Arrow", 4, Put, {-1.0}, "error: Arrow.Length: length -1 is negative"},
    Row{"Arrow", 5, Put, {0.75}, "Empty"},
    Row{"Arrow", 6, Put, {true}, "Empty"}), rowName);

INSTANTIATE_TEST_SUITE_P(TextsColoursPicturesTicker, Members, ::testing::Values(
    Row{"TextList", 4, Get, {I4(12)}, "Object TextItem"},
    Row{"TextList", 4, Get, {I4(13)}, "error: TextList.Item: index 13 is out of range 0..12"},
    Row{"TextItem", 10, Put, {"km"}, "Empty"},
    Row{"TextItem", 10, Get, {}, "String "},
    Row{"TextItem", 10, Put, {2.0}, "error: TextItem.Text: text must be a String, not R8"},
    Row{"TextItem", 11, Put, {false}, "Empty"},
    Row{"ColorList", 3, Get, {I4(7)}, "Object ColorSetting"},
    Row{"ColorList", 3, Get, {I4(8)}, "error: ColorList.Item: index 8 is out of range 0..7"},
    Row{"ColorSetting", 2, Get, {}, "I4 -2147483633"},
    Row{"ColorSetting", 2, Put, {I4(-2147483631)}, "Empty"},
    Row{"ColorSetting", 2, Put, {4294967296.0}, "error: ColorSetting.Color: colour 4294967296 is not a 32-bit colour"},
    Row{"BitmapList", 1, Get, {}, "I4 0"},
    Row{"BitmapList", 3, Call, {"map", "/nonexistent/x.png", 0.0, 0.0, 1.0, 1.0},
        "error: BitmapList.Add: picture /nonexistent/x.png cannot be read: the control has no picture reader"},
    Row{"BitmapList", 3, Call, {"map", "/x.png", 0.0, 0.0, 0.0, 1.0},
        "error: BitmapList.Add: sx 0 and sy 1 must be greater than 0"},
    Row{"Ticker", 1, Put, {I2(500)}, "Empty"},
    Row{"Ticker", 1, Put, {I2(0)}, "error: Ticker.Interval: interval 0 ms is out of range 1..32767"},
    Row{"Ticker", 1, Put, {I4(40000)}, "error: Ticker.Interval: interval 40000 does not fit a 16-bit integer"},
    Row{"Ticker", 2, Put, {true}, "Empty"}), rowName);
// clang-format on

} // namespace
} // namespace velograph::dispatch
