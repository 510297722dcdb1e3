#pragma once
// Every member of the control's objects: one table per object, named by the type name the object
// gives itself. A row holds the member's number, its name, the kinds of use it answers, how many
// arguments it takes and the type of object it hands out. The objects run their handlers by these
// rows, and the typed proxies take their numbers from them by name at compile time: no number of
// the object model is written anywhere else.

#include <cstdint>
#include <span>
#include <string_view>

namespace velograph::dispatch {

// Which kinds of use a member answers.
enum Uses : std::uint8_t {
    Gets = 1 << 0,
    Puts = 1 << 1,
    Calls = 1 << 2,
};

struct Member {
    int number;
    std::string_view name;
    std::uint8_t uses;              // Uses, or-ed
    std::uint8_t arguments;         // for get and call; a put takes one more, the value
    std::string_view returns = {};  // the type of object the member hands out, or empty
};

// One object's members under the type name the control gives that object.
struct ObjectMembers {
    std::string_view objectType;
    std::span<const Member> members;
};

// The row called `name`; a name the table lacks stops the build.
consteval Member find(std::span<const Member> table, std::string_view name)
{
    for (const Member& m : table)
        if (m.name == name)
            return m;
    throw "the member table has no member of that name";
}

// The row of member `number`, or null for a number the table lacks.
constexpr const Member* rowOf(std::span<const Member> table, int number)
{
    for (const Member& m : table)
        if (m.number == number)
            return &m;
    return nullptr;
}

namespace members {

inline constexpr Member Velograph[] = {
    {1, "ColorList", Gets, 0, "ColorList"},
    {2, "TextList", Gets, 0, "TextList"},
    {3, "Options", Gets, 0, "Options"},
    {5, "Axes", Gets, 0, "Axes"},
    {8, "CurveList", Gets, 0, "CurveList"},
    {9, "LimitList", Gets, 0, "LimitList"},
    {10, "BitmapList", Gets, 0, "BitmapList"},
    {11, "MarkerList", Gets, 0, "MarkerList"},
    {13, "Ticker", Gets, 0, "Ticker"},
};

inline constexpr Member CurveList[] = {
    {1, "Count", Gets, 0},
    {4, "Item", Gets | Calls, 1, "Curve"},
    {10, "Add", Calls, 5, "Curve"},
};

inline constexpr Member Curve[] = {
    {1, "Data", Gets, 0, "CurveData"},
    {2, "WithinLimits", Gets | Calls, 0},
    {3, "LimitList", Gets, 0, "LimitList"},
};

inline constexpr Member CurveData[] = {
    {1, "Color", Gets, 0, "ColorSetting"},
    {5, "FillOpacity", Puts, 0},
    {6, "Mode", Puts, 0},
    {9, "PointCount", Gets, 0},
    {14, "Level", Puts, 0},
    {22, "FillOutside", Puts, 0},
    {28, "OffsetTo", Gets | Calls, 1},
    {31, "SetData", Calls, 4},
    {39, "CopyX", Calls, 3},
    {40, "CopyY", Calls, 3},
};

inline constexpr Member LimitList[] = {
    {1, "Count", Gets, 0},
    {2, "Item", Gets | Calls, 1, "Limit"},
    {6, "Add", Calls, 7, "Limit"},
    {10, "ApplyOffset", Calls, 1},
};

inline constexpr Member Limit[] = {
    {1, "Data", Gets, 0, "CurveData"},
    {4, "ShowName", Puts, 0},
};

inline constexpr Member Axes[] = {
    {1, "BitmapMode", Gets, 0, "Switch"},
    {2, "XAxis", Gets, 0, "Axis"},
    {3, "YAxis", Gets, 0, "Axis"},
    {4, "Y1Axis", Gets, 0, "Axis"},
    {9, "Rescale", Calls, 0},
};

inline constexpr Member Axis[] = {
    {2, "Minimum", Puts, 0},
    {3, "Maximum", Puts, 0},
    {6, "Grid", Puts, 0},
    {14, "PixelToValue", Gets | Calls, 1},
    {15, "ValueToPixel", Gets | Calls, 1},
};

inline constexpr Member MarkerList[] = {
    {1, "Count", Gets, 0},
    {3, "Item", Gets | Calls, 1, "Marker"},
    {4, "Add", Calls, 4, "Marker"},
};

inline constexpr Member Marker[] = {
    {1, "X", Gets | Puts, 0},
    {2, "Y", Gets | Puts, 0},
    {16, "Arrow", Gets, 0, "Arrow"},
};

inline constexpr Member Arrow[] = {
    {3, "Direction", Puts, 0},
    {4, "Length", Puts, 0},
    {5, "Angle", Puts, 0},
    {6, "Tangent", Puts, 0},
};

inline constexpr Member TextList[] = {
    {4, "Item", Gets | Calls, 1, "TextItem"},
};

inline constexpr Member TextItem[] = {
    {10, "Text", Gets | Puts, 0},
    {11, "Visible", Gets | Puts, 0},
};

inline constexpr Member ColorList[] = {
    {3, "Item", Gets | Calls, 1, "ColorSetting"},
};

inline constexpr Member ColorSetting[] = {
    {2, "Color", Gets | Puts, 0},
};

inline constexpr Member BitmapList[] = {
    {1, "Count", Gets, 0},
    {3, "Add", Calls, 6},
};

inline constexpr Member Ticker[] = {
    {1, "Interval", Puts, 0},
    {2, "Enabled", Puts, 0},
};

inline constexpr Member Options[] = {
    {1, "MainSwitch", Gets, 0, "Switch"},
};

inline constexpr Member Switch[] = {
    {1, "On", Gets | Puts, 0},
};

// Every table, under its object's type name.
inline constexpr ObjectMembers all[] = {
    {"Velograph", Velograph},
    {"CurveList", CurveList},
    {"Curve", Curve},
    {"CurveData", CurveData},
    {"LimitList", LimitList},
    {"Limit", Limit},
    {"Axes", Axes},
    {"Axis", Axis},
    {"MarkerList", MarkerList},
    {"Marker", Marker},
    {"Arrow", Arrow},
    {"TextList", TextList},
    {"TextItem", TextItem},
    {"ColorList", ColorList},
    {"ColorSetting", ColorSetting},
    {"BitmapList", BitmapList},
    {"Ticker", Ticker},
    {"Options", Options},
    {"Switch", Switch},
};

// The table of the object type `objectType`, or an empty span.
constexpr std::span<const Member> tableOf(std::string_view objectType)
{
    for (const ObjectMembers& o : all)
        if (o.objectType == objectType)
            return o.members;
    return {};
}

} // namespace members

} // namespace velograph::dispatch
