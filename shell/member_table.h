#pragma once
// The member numbers of the control's objects as the proxies use them: one table per object,
// the only place in shell where a number is written down. The proxies take their numbers from
// these tables by name at compile time, so a proxy cannot use a member the table lacks, and a
// test checks every entry against the control's own dispatch tables.

#include <span>
#include <string_view>

namespace shell::members {

struct Member {
    int number;
    std::string_view name;        // the name the control's dispatch gives the member
    std::string_view objectType;  // the type of object the member returns, or empty
};

// One object's members under the type name the control gives that object.
struct ObjectMembers {
    std::string_view objectType;
    std::span<const Member> members;
};

// The entry called `name`; a name the table lacks stops the build.
consteval Member find(std::span<const Member> table, std::string_view name)
{
    for (const Member& m : table) {
        if (m.name == name) {
            return m;
        }
    }
    throw "the member table has no member of that name";
}

inline constexpr Member Velograph[] = {
    {1, "ColorList", "ColorList"},
    {2, "TextList", "TextList"},
    {3, "Options", "Options"},
    {5, "Axes", "Axes"},
    {8, "CurveList", "CurveList"},
    {9, "LimitList", "LimitList"},
    {10, "BitmapList", "BitmapList"},
    {11, "MarkerList", "MarkerList"},
    {13, "Ticker", "Ticker"},
};

inline constexpr Member CurveList[] = {
    {1, "Count", ""},
    {4, "Item", "Curve"},
    {10, "Add", "Curve"},
};

inline constexpr Member Curve[] = {
    {1, "Data", "CurveData"},
    {2, "WithinLimits", ""},
    {3, "LimitList", "LimitList"},
};

inline constexpr Member CurveData[] = {
    {1, "Color", "ColorSetting"},
    {5, "FillOpacity", ""},
    {6, "Mode", ""},
    {9, "PointCount", ""},
    {14, "Level", ""},
    {22, "FillOutside", ""},
    {28, "OffsetTo", ""},
    {31, "SetData", ""},
    {39, "CopyX", ""},
    {40, "CopyY", ""},
};

inline constexpr Member LimitList[] = {
    {1, "Count", ""},
    {2, "Item", "Limit"},
    {6, "Add", "Limit"},
    {10, "ApplyOffset", ""},
};

inline constexpr Member Limit[] = {
    {1, "Data", "CurveData"},
    {4, "ShowName", ""},
};

inline constexpr Member Axes[] = {
    {1, "BitmapMode", "Switch"},
    {2, "XAxis", "Axis"},
    {3, "YAxis", "Axis"},
    {4, "Y1Axis", "Axis"},
    {9, "Rescale", ""},
};

inline constexpr Member Axis[] = {
    {2, "Minimum", ""},
    {3, "Maximum", ""},
    {6, "Grid", ""},
    {14, "PixelToValue", ""},
    {15, "ValueToPixel", ""},
};

inline constexpr Member MarkerList[] = {
    {1, "Count", ""},
    {3, "Item", "Marker"},
    {4, "Add", "Marker"},
};

inline constexpr Member Marker[] = {
    {1, "X", ""},
    {2, "Y", ""},
    {16, "Arrow", "Arrow"},
};

inline constexpr Member Arrow[] = {
    {3, "Direction", ""},
    {4, "Length", ""},
    {5, "Angle", ""},
    {6, "Tangent", ""},
};

inline constexpr Member TextList[] = {
    {4, "Item", "TextItem"},
};

inline constexpr Member TextItem[] = {
    {10, "Text", ""},
    {11, "Visible", ""},
};

inline constexpr Member ColorList[] = {
    {3, "Item", "ColorSetting"},
};

inline constexpr Member ColorSetting[] = {
    {2, "Color", ""},
};

inline constexpr Member BitmapList[] = {
    {1, "Count", ""},
    {3, "Add", ""},
};

inline constexpr Member Ticker[] = {
    {1, "Interval", ""},
    {2, "Enabled", ""},
};

inline constexpr Member Options[] = {
    {1, "MainSwitch", "Switch"},
};

inline constexpr Member Switch[] = {
    {1, "On", ""},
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
    for (const ObjectMembers& o : all) {
        if (o.objectType == objectType) {
            return o.members;
        }
    }
    return {};
}

} // namespace shell::members
