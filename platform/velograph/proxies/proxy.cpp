#include "velograph/proxies/proxy.h"

#include "velograph/dispatch/error.h"

namespace velograph::proxies {

namespace {
[[noreturn]] void wrongType(const velograph::Object& object, const Member& member,
    const velograph::Variant& v, std::string_view expected)
{
    std::string reason = "returned ";
    reason.append(velograph::typeName(v.type())).append(" where ").append(expected).append(" was expected");
    throw velograph::Error(object.typeName(), member.name, reason);
}
} // namespace

velograph::Object& Proxy::target(const Member& member) const
{
    if (!object_) {
        throw velograph::Error("Nothing", member.name, "the reference holds no object");
    }
    return *object_;
}

std::int32_t Proxy::asI4(const velograph::Variant& v, const Member& member) const
{
    switch (v.type()) {
    case velograph::VarType::I4: return v.i4();
    case velograph::VarType::I2: return v.i2();
    default: wrongType(*object_, member, v, "I4");
    }
}

double Proxy::asR8(const velograph::Variant& v, const Member& member) const
{
    switch (v.type()) {
    case velograph::VarType::R8: return v.r8();
    case velograph::VarType::I4: return v.i4();
    case velograph::VarType::I2: return v.i2();
    default: wrongType(*object_, member, v, "R8");
    }
}

bool Proxy::asBool(const velograph::Variant& v, const Member& member) const
{
    if (v.type() != velograph::VarType::Bool) {
        wrongType(*object_, member, v, "Boolean");
    }
    return v.boolean();
}

std::string Proxy::asString(const velograph::Variant& v, const Member& member) const
{
    if (v.type() != velograph::VarType::String) {
        wrongType(*object_, member, v, "String");
    }
    return v.string();
}

velograph::ObjectRef Proxy::asObject(const velograph::Variant& v, const Member& member) const
{
    if (v.type() != velograph::VarType::Object) {
        wrongType(*object_, member, v, member.returns.empty() ? "Object" : member.returns);
    }
    if (!v.object()) {
        throw velograph::Error(object_->typeName(), member.name, "returned no object");
    }
    return v.object();
}

} // namespace velograph::proxies
