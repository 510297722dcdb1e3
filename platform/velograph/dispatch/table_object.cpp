#include "table_object.h"

namespace velograph::dispatch::detail {

void memberNotFound(std::string_view object, int number)
{
    const std::string n = std::to_string(number);
    throw Error(object, "#" + n, "member " + n + " not found");
}

namespace {
std::string usesText(std::uint8_t uses)
{
    std::string text;
    const auto add = [&](std::uint8_t bit, const char* name) {
        if ((uses & bit) == 0)
            return;
        if (!text.empty())
            text += " and ";
        text += name;
    };
    add(Gets, "get");
    add(Puts, "put");
    add(Calls, "call");
    return text;
}

std::uint8_t useOf(Kind kind)
{
    switch (kind) {
    case Kind::Get: return Gets;
    case Kind::Put: return Puts;
    case Kind::Call: return Calls;
    }
    return 0;
}

std::string argumentsText(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}
} // namespace

void checkUse(std::string_view object, std::string_view member, std::uint8_t uses, std::uint8_t arguments,
    Kind kind, std::size_t given)
{
    if ((uses & useOf(kind)) == 0)
        throw Error(object, member, "cannot " + std::string(kindName(kind)) + ": the member supports " + usesText(uses));
    const std::size_t wanted = kind == Kind::Put ? arguments + 1u : arguments;
    if (given != wanted)
        throw Error(object, member, "takes " + argumentsText(wanted) + ", not " + std::to_string(given));
}

} // namespace velograph::dispatch::detail
