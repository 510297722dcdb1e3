#pragma once
// A control with a little of everything in it, and helpers to call its members.

#include "velograph/dispatch/control.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/plot.h"

#include <charconv>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace velograph::dispatch::test {

inline Variant call(const ObjectRef& object, int member, Kind kind, std::vector<Variant> args = {})
{
    return object->invoke(member, kind, args);
}

inline ObjectRef get(const ObjectRef& object, int member)
{
    return call(object, member, Kind::Get).object();
}

inline ObjectRef get(const ObjectRef& object, std::initializer_list<int> path)
{
    ObjectRef o = object;
    for (int member : path)
        o = get(o, member);
    return o;
}

// A result as the tables write it: "Empty", "I4 3", "R8 2.5", "Boolean true", "String km",
// "Object CurveData".
inline std::string describe(const Variant& v)
{
    const auto number = [](double d) {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
    };
    switch (v.type()) {
    case VarType::Empty: return "Empty";
    case VarType::I2: return "I2 " + std::to_string(v.i2());
    case VarType::I4: return "I4 " + std::to_string(v.i4());
    case VarType::R8: return "R8 " + number(v.r8());
    case VarType::Bool: return v.boolean() ? "Boolean true" : "Boolean false";
    case VarType::String: return "String " + v.string();
    case VarType::Object: return "Object " + std::string(v.object()->typeName());
    default: return std::string(typeName(v.type()));
    }
}

// A plot 100 x 100 pixels with X 0..10 and Y 0..100, a curve "c" of 3 points (0, 1, 2 at x 0, 1, 2),
// a band of the plot from −10 to 10 over x 0..2, and one marker at (1.5, 2.5).
struct Control {
    Control()
        : plot(std::make_shared<model::Plot>())
        , control(makeControlObject(plot))
    {
        plot->setPlotArea({0, 0, 100, 100});
        plot->axis(model::AxisId::X).setRange({0, 10});
        plot->axis(model::AxisId::Y).setRange({0, 100});
        const std::vector<double> y = {0, 1, 2};
        call(get(control, 8), 10, Kind::Call, {"c", 0.0, 1.0, std::span<const double>(y), std::int32_t{-1}});
        const std::vector<double> x = {0, 2};
        const std::vector<double> upper = {10, 10};
        const std::vector<double> lower = {-10, -10};
        const ObjectRef limits = get(control, 9);
        call(limits, 6, Kind::Call, {"upper", std::span<const double>(x), std::span<const double>(upper),
            std::int32_t{-1}, std::int32_t{1}, true, true});
        call(limits, 6, Kind::Call, {"lower", std::span<const double>(x), std::span<const double>(lower),
            std::int32_t{-1}, std::int32_t{2}, true, true});
        call(get(control, 11), 4, Kind::Call, {1.5, 2.5, std::int32_t{0xFF0000}, std::int32_t{5}});
    }

    ObjectRef curve() const { return call(get(control, 8), 4, Kind::Get, {std::int16_t{0}}).object(); }

    std::shared_ptr<model::Plot> plot;
    ObjectRef control;
};

} // namespace velograph::dispatch::test
