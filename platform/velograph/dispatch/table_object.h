#pragma once
// An object whose interface is its table of members (members.h), with one handler per row: the
// invoke of every object is the same lookup, checks and error wrapping, then the row's handler.

#include "call_arguments.h"
#include "members.h"

#include "velograph/dispatch/error.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/model_error.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>

namespace velograph::dispatch {

// What the member of the row called `member` does.
template <class Self>
struct Handler {
    std::string_view member;
    Variant (*run)(Self& self, const CallArguments& args, Kind kind);
};

// Whether `handlers` are one for each row of `table`, in the table's order: each object's
// handlers are checked against its table when they are compiled.
template <class Self>
consteval bool handlesEveryRow(std::span<const Member> table, std::span<const Handler<Self>> handlers)
{
    if (table.size() != handlers.size())
        return false;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name != handlers[i].member)
            return false;
    return true;
}

namespace detail {
[[noreturn]] void memberNotFound(std::string_view object, int number);
void checkUse(std::string_view object, std::string_view member, std::uint8_t uses, std::uint8_t arguments,
    Kind kind, std::size_t given);
} // namespace detail

// Runs member `number` of `self`: the handler of its row in `table`. A number the table lacks is
// the control's error. Model failures, and memory that cannot be had, become the control's error.
template <class Self>
Variant invokeMember(Self& self, std::span<const Member> table, std::span<const Handler<Self>> handlers, int number,
    Kind kind, std::span<Variant> args)
{
    const std::string_view object = self.typeName();
    const Member* m = rowOf(table, number);
    if (m == nullptr)
        detail::memberNotFound(object, number);
    detail::checkUse(object, m->name, m->uses, m->arguments, kind, args.size());
    const CallArguments a(object, m->name, args);
    try {
        return handlers[static_cast<std::size_t>(m - table.data())].run(self, a, kind);
    } catch (const model::ModelError& e) {
        throw Error(object, m->name, e.what());
    } catch (const std::bad_alloc&) {
        throw Error(object, m->name, "not enough memory");
    } catch (const std::length_error&) {
        throw Error(object, m->name, "not enough memory");
    }
}

// An object whose members are the rows of `Table` and whose handlers are `Self::handlers`.
template <class Self, const auto& Table>
class TableObject : public Object {
public:
    std::string_view memberName(int member) const override
    {
        const Member* m = rowOf(Table, member);
        return m != nullptr ? m->name : std::string_view{};
    }
    Variant invoke(int member, Kind kind, std::span<Variant> args) override
    {
        return invokeMember<Self>(static_cast<Self&>(*this), Table, Self::handlers, member, kind, args);
    }
};

} // namespace velograph::dispatch
