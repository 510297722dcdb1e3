#include "variant.h"
#include "error.h"
#include "object.h"

namespace velograph {

std::string_view typeName(VarType type)
{
    switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::I2: return "I2";
    case VarType::I4: return "I4";
    case VarType::R8: return "R8";
    case VarType::Bool: return "Boolean";
    case VarType::String: return "String";
    case VarType::DoubleArray: return "array of doubles";
    case VarType::VariantArray: return "array of variants";
    case VarType::Object: return "Object";
    case VarType::ByRef: return "reference";
    }
    return "unknown";
}

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Get: return "get";
    case Kind::Put: return "put";
    case Kind::Call: return "call";
    }
    return "unknown";
}

namespace {
std::string composeMessage(std::string_view object, std::string_view member, std::string_view reason)
{
    std::string text;
    text.reserve(object.size() + member.size() + reason.size() + 3);
    text.append(object).append(".").append(member).append(": ").append(reason);
    return text;
}
} // namespace

Error::Error(std::string_view object, std::string_view member, std::string_view reason)
    : std::runtime_error(composeMessage(object, member, reason))
    , object_(object)
    , member_(member)
    , reason_(reason)
{
}

} // namespace velograph
