#pragma once
// Each event's argument list, written once: a struct of its arguments in the control's order,
// with the list of which are passed by reference. The control packs a struct into variants and
// raises it (raise); a handler's side unpacks the variants, checked against the list (unpack),
// and writes the by-reference arguments it changed back (writeBack); raise then reads them back
// into the struct. Both sides therefore lay out and read the same list.
//
//     event::DistanceTextArgs e{.x1 = 0, .x2 = 3, .y1 = 0, .y2 = 4, .text = "5"};
//     event::raise(sink, e);          // e.text is what the handler left
//
//     auto e = event::unpack<event::DistanceTextArgs>(args);
//     e.text = "Distance =5 km";
//     event::writeBack(e, args);

#include "velograph/export.h"
#include "velograph/dispatch/error.h"
#include "velograph/dispatch/events.h"
#include "velograph/dispatch/variant.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

namespace velograph::event {

// One argument: the struct member that holds it, and whether the handler may change it.
template <class Args, class T>
struct VELOGRAPH_EXPORT Field {
    T Args::*member;
    bool byRef;
};
template <class Args, class T>
constexpr Field<Args, T> in(T Args::*member) { return {member, false}; }
template <class Args, class T>
constexpr Field<Args, T> ref(T Args::*member) { return {member, true}; }

struct VELOGRAPH_EXPORT PointerMoveArgs {
    static constexpr int number = PointerMove;
    static constexpr const char* name = "PointerMove";
    std::int32_t button = 0;  // mouse buttons held: 1 left, 2 right, 4 middle
    std::int32_t shift = 0;   // keys held: 1 Shift, 2 Ctrl, 4 Alt
    std::int32_t x = 0;       // pointer in the control's logical pixels, by reference
    std::int32_t y = 0;
    static constexpr auto fields()
    {
        return std::tuple{in(&PointerMoveArgs::button), in(&PointerMoveArgs::shift), ref(&PointerMoveArgs::x),
            ref(&PointerMoveArgs::y)};
    }
};

struct VELOGRAPH_EXPORT DistanceTextArgs {
    static constexpr int number = DistanceText;
    static constexpr const char* name = "DistanceText";
    std::int32_t button = 0;  // as in PointerMoveArgs
    std::int32_t shift = 0;
    double x1 = 0;            // the measuring line from (x1, y1) to (x2, y2), in data units
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    std::int32_t px = 0;      // the pointer at the line's end, in logical pixels
    std::int32_t py = 0;
    std::string text{};       // the readout, by reference: the control's own until a handler words it
    static constexpr auto fields()
    {
        return std::tuple{in(&DistanceTextArgs::button), in(&DistanceTextArgs::shift), in(&DistanceTextArgs::x1),
            in(&DistanceTextArgs::x2), in(&DistanceTextArgs::y1), in(&DistanceTextArgs::y2),
            in(&DistanceTextArgs::px), in(&DistanceTextArgs::py), ref(&DistanceTextArgs::text)};
    }
};

struct VELOGRAPH_EXPORT SettingChangedArgs {
    static constexpr int number = SettingChanged;
    static constexpr const char* name = "SettingChanged";
    std::int32_t code = 0;    // which setting the user changed: 10 the bitmap mode
    static constexpr auto fields() { return std::tuple{in(&SettingChangedArgs::code)}; }
};

struct VELOGRAPH_EXPORT TickArgs {
    static constexpr int number = Tick;
    static constexpr const char* name = "Tick";
    static constexpr auto fields() { return std::tuple{}; }
};

namespace detail {

// Whether a variant holds a value of an argument's C++ type; a by-reference text nobody wrote
// yet is Empty and reads as "".
inline bool holds(const Variant& v, const std::int32_t&) { return v.type() == VarType::I4; }
inline bool holds(const Variant& v, const double&) { return v.type() == VarType::R8; }
inline bool holds(const Variant& v, const std::string&) { return v.type() == VarType::String || v.type() == VarType::Empty; }
inline void read(const Variant& v, std::int32_t& out) { out = v.i4(); }
inline void read(const Variant& v, double& out) { out = v.r8(); }
inline void read(const Variant& v, std::string& out) { out = v.type() == VarType::Empty ? std::string() : v.string(); }
// The name of the variant type an argument's C++ type travels as.
inline VarType typeOf(const std::int32_t&) { return VarType::I4; }
inline VarType typeOf(const double&) { return VarType::R8; }
inline VarType typeOf(const std::string&) { return VarType::String; }

[[noreturn]] VELOGRAPH_EXPORT void fail(const char* event, const std::string& reason);

template <class Args>
constexpr std::size_t count = std::tuple_size_v<decltype(Args::fields())>;

template <class Args, class Each>
void forEachField(Each&& each)
{
    std::apply([&](auto... field) {
        std::size_t index = 0;
        (each(index++, field), ...);
        (void)index;
    }, Args::fields());
}

} // namespace detail

// The arguments as a handler's side receives them; a velograph::Error naming the event when
// their number, a type, or the passing of a by-reference argument differs from the list.
template <class Args>
Args unpack(std::span<const Variant> args)
{
    if (args.size() != detail::count<Args>)
        detail::fail(Args::name, "takes " + std::to_string(detail::count<Args>) + " arguments, was raised with "
            + std::to_string(args.size()));
    Args out{};
    detail::forEachField<Args>([&](std::size_t i, auto field) {
        if (field.byRef && !args[i].isByRef())
            detail::fail(Args::name, "argument " + std::to_string(i + 1) + " must be passed by reference");
        auto& member = out.*field.member;
        const Variant& v = args[i].target();
        if (!detail::holds(v, member))
            detail::fail(Args::name, "argument " + std::to_string(i + 1) + " is " + std::string(typeName(v.type()))
                + " where " + std::string(typeName(detail::typeOf(member))) + " was expected");
        detail::read(v, member);
    });
    return out;
}

// Writes the by-reference arguments of `values` into the variants that `args` refer to.
template <class Args>
void writeBack(const Args& values, std::span<Variant> args)
{
    detail::forEachField<Args>([&](std::size_t i, auto field) {
        if (field.byRef)
            args[i].target() = Variant(values.*field.member);
    });
}

// Raises the event on `sink`, as the control does; the by-reference arguments come back into
// `values` as the handler left them (one the handler gave another type keeps its value).
template <class Args>
void raise(EventSink& sink, Args& values)
{
    std::array<Variant, detail::count<Args>> targets;
    std::array<Variant, detail::count<Args>> args;
    detail::forEachField<Args>([&](std::size_t i, auto field) {
        targets[i] = Variant(values.*field.member);
        args[i] = field.byRef ? Variant::ref(targets[i]) : targets[i];
    });
    sink.raise(Args::number, args);
    detail::forEachField<Args>([&](std::size_t i, auto field) {
        if (!field.byRef)
            return;
        auto& member = values.*field.member;
        if (detail::holds(targets[i], member))
            detail::read(targets[i], member);
    });
}

} // namespace velograph::event
