#pragma once
// The common part of the typed proxies: a shared handle to one object of the control, the call
// across Object::invoke with arguments in fixed-size stack arrays, and the checked conversion of
// results back into C++ types. A proxy allocates nothing of its own (a string argument longer
// than the short-string buffer is copied into its Variant); copying a proxy copies the handle.
//
// Each proxy class opens with a private consteval `member(name)` that looks the name up in its
// object's table at compile time; it comes first because GCC needs a consteval function defined
// before the member functions that call it.

#include "velograph/export.h"

#include "velograph/dispatch/members.h"
#include "velograph/dispatch/object.h"
#include "velograph/proxies/argument_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velograph::proxies {

// The tables the proxies take their member numbers from.
namespace members = dispatch::members;
using dispatch::Member;

// A typed handle to one object of the control; the base of every proxy class.
class VELOGRAPH_EXPORT Proxy {
public:
    // An empty reference, as a window's object variables are before they are set; every call
    // through it is an error.
    Proxy() = default;
    explicit Proxy(velograph::ObjectRef object) : object_(std::move(object)) {}

    const velograph::ObjectRef& object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

protected:
    template <class... Args>
    velograph::Variant invoke(const Member& member, velograph::Kind kind, const Args&... args) const
    {
        std::array<velograph::Variant, sizeof...(Args)> values{toVariant(args)...};
        return target(member).invoke(member.number, kind, values);
    }
    template <class... Args>
    velograph::Variant get(const Member& member, const Args&... args) const
    {
        return invoke(member, velograph::Kind::Get, args...);
    }
    template <class Arg>
    void put(const Member& member, const Arg& value) const
    {
        invoke(member, velograph::Kind::Put, value);
    }
    template <class... Args>
    velograph::Variant call(const Member& member, const Args&... args) const
    {
        return invoke(member, velograph::Kind::Call, args...);
    }

    // A result as the C++ type the proxy promises; any other type is an error naming the member.
    std::int32_t asI4(const velograph::Variant& v, const Member& member) const;
    double asR8(const velograph::Variant& v, const Member& member) const;
    bool asBool(const velograph::Variant& v, const Member& member) const;
    std::string asString(const velograph::Variant& v, const Member& member) const;
    velograph::ObjectRef asObject(const velograph::Variant& v, const Member& member) const;

    static velograph::Variant toVariant(I2 v) { return v.value; }
    static velograph::Variant toVariant(I4 v) { return v.value; }
    static velograph::Variant toVariant(Flag v) { return v.value(); }
    static velograph::Variant toVariant(double v) { return v; }
    static velograph::Variant toVariant(std::string_view v) { return v; }
    static const velograph::Variant& toVariant(const Number& v) { return v.variant(); }
    static const velograph::Variant& toVariant(const Values& v) { return v.variant(); }
    static velograph::Variant toVariant(const Proxy& v) { return v.object_; }
    static const velograph::Variant& toVariant(const velograph::Variant& v) { return v; }

private:
    velograph::Object& target(const Member& member) const;

    velograph::ObjectRef object_;
};

} // namespace velograph::proxies
