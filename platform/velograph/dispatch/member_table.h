#pragma once
// One table per object of the object model: member number, name, the kinds of use it answers,
// how many arguments it takes, and its handler. The table is the object's whole interface: the
// invoke of every object is the same lookup, checks and error wrapping.

#include "arguments.h"

#include "velograph/dispatch/error.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/model_error.h"

#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velograph::dispatch {

// Which kinds of use a member answers.
enum Uses : std::uint8_t {
    Gets = 1 << 0,
    Puts = 1 << 1,
    Calls = 1 << 2,
};

template <class Self>
struct Member {
    int number;
    std::string_view name;
    std::uint8_t uses;      // Uses, or-ed
    std::uint8_t arguments; // for get and call; a put takes one more, the value
    Variant (*run)(Self& self, const Args& args, Kind kind);
};

namespace detail {
[[noreturn]] void memberNotFound(std::string_view object, int number);
void checkUse(std::string_view object, std::string_view member, std::uint8_t uses, std::uint8_t arguments,
    Kind kind, std::size_t given);
} // namespace detail

template <class Self>
std::string_view nameOf(std::span<const Member<Self>> table, int number)
{
    for (const Member<Self>& m : table)
        if (m.number == number)
            return m.name;
    return {};
}

// Runs member `number` of `self` from its table. Model failures, and memory that cannot be had,
// become the control's error.
template <class Self>
Variant invokeMember(Self& self, std::span<const Member<Self>> table, int number, Kind kind, std::span<Variant> args)
{
    const std::string_view object = self.typeName();
    for (const Member<Self>& m : table) {
        if (m.number != number)
            continue;
        detail::checkUse(object, m.name, m.uses, m.arguments, kind, args.size());
        const Args a(object, m.name, args);
        try {
            return m.run(self, a, kind);
        } catch (const model::ModelError& e) {
            throw Error(object, m.name, e.what());
        } catch (const std::bad_alloc&) {
            throw Error(object, m.name, "not enough memory");
        } catch (const std::length_error&) {
            throw Error(object, m.name, "not enough memory");
        }
    }
    detail::memberNotFound(object, number);
}

// An object whose members are its static table `Self::members`.
template <class Self>
class TableObject : public Object {
public:
    std::string_view memberName(int member) const override
    {
        return nameOf<Self>(Self::members, member);
    }
    Variant invoke(int member, Kind kind, std::span<Variant> args) override
    {
        return invokeMember<Self>(static_cast<Self&>(*this), Self::members, member, kind, args);
    }
};

} // namespace velograph::dispatch
