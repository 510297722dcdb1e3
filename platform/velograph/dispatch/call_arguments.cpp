#include "call_arguments.h"

#include "velograph/model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velograph::dispatch {

namespace {

bool isNumber(VarType t)
{
    return t == VarType::I2 || t == VarType::I4 || t == VarType::R8;
}

double asDouble(const Variant& v)
{
    switch (v.type()) {
    case VarType::I2: return v.i2();
    case VarType::I4: return v.i4();
    default: return v.r8();
    }
}

// The message: the argument's name followed by the parts, appended in place (no temporaries).
template <class... Parts>
std::string named(std::string_view what, const Parts&... parts)
{
    std::string text(what);
    (text.append(std::string_view(parts)), ...);
    return text;
}

} // namespace

void Sequence::copyRange(std::size_t first, std::span<double> out) const
{
    if (doubles_ != nullptr) {
        std::copy_n(doubles_ + first, out.size(), out.begin());
        return;
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = asDouble(variants_[first + i]);
}

void CallArguments::fail(std::string_view reason) const
{
    throw Error(object_, member_, reason);
}

std::int64_t CallArguments::whole(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    switch (v.type()) {
    case VarType::I2: return v.i2();
    case VarType::I4: return v.i4();
    case VarType::R8: {
        const double d = v.r8();
        if (!std::isfinite(d) || d != std::trunc(d))
            fail(named(what, " ", model::numberText(d), " is not a whole number"));
        // Whole doubles below 2^63 convert exactly; no member takes larger numbers.
        if (!(std::abs(d) < 9.2e18))
            fail(named(what, " ", model::numberText(d), " is out of range"));
        return static_cast<std::int64_t>(d);
    }
    default:
        fail(named(what, " must be a number, not ", std::string(typeName(v.type()))));
    }
}

std::int16_t CallArguments::i2(std::size_t k, std::string_view what) const
{
    const std::int64_t v = whole(k, what);
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        fail(named(what, " ", std::to_string(v), " does not fit a 16-bit integer"));
    return static_cast<std::int16_t>(v);
}

std::int32_t CallArguments::i4(std::size_t k, std::string_view what) const
{
    const std::int64_t v = whole(k, what);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        fail(named(what, " ", std::to_string(v), " does not fit a 32-bit integer"));
    return static_cast<std::int32_t>(v);
}

double CallArguments::number(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (!isNumber(v.type()))
        fail(named(what, " must be a number, not ", std::string(typeName(v.type()))));
    return asDouble(v);
}

double CallArguments::finite(std::size_t k, std::string_view what) const
{
    const double d = number(k, what);
    if (!std::isfinite(d))
        fail(named(what, " ", model::numberText(d), " is not a finite number"));
    return d;
}

bool CallArguments::boolean(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (v.type() == VarType::Bool)
        return v.boolean();
    if (!isNumber(v.type()))
        fail(named(what, " must be a Boolean or a number, not ", std::string(typeName(v.type()))));
    const double d = asDouble(v);
    if (std::isnan(d))
        fail(named(what, " nan is neither true nor false"));
    return d != 0;
}

const std::string& CallArguments::string(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (v.type() != VarType::String)
        fail(named(what, " must be a String, not ", std::string(typeName(v.type()))));
    return v.string();
}

std::uint32_t CallArguments::color(std::size_t k, std::string_view what) const
{
    const std::int64_t v = whole(k, what);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max())
        fail(named(what, " ", std::to_string(v), " is not a 32-bit colour"));
    return static_cast<std::uint32_t>(v);
}

std::size_t CallArguments::index(std::size_t k, std::string_view what, std::size_t count) const
{
    const std::int64_t v = whole(k, what);
    if (v < 0 || static_cast<std::uint64_t>(v) >= count) {
        if (count == 0)
            fail(named(what, " ", std::to_string(v), " is out of range: the list is empty"));
        fail(named(what, " ", std::to_string(v), " is out of range 0..", std::to_string(count - 1)));
    }
    return static_cast<std::size_t>(v);
}

std::size_t CallArguments::count(std::size_t k, std::string_view what) const
{
    const std::int64_t v = whole(k, what);
    if (v < 0)
        fail(named(what, " ", std::to_string(v), " is negative"));
    return static_cast<std::size_t>(v);
}

Sequence CallArguments::numbers(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (v.type() == VarType::DoubleArray) {
        const DoubleArrayView& view = v.doubles();
        return Sequence(view.data, nullptr, view.size);
    }
    if (v.type() == VarType::VariantArray) {
        const std::span<const Variant> items = v.variants();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!isNumber(items[i].type()))
                fail(named(what, "[", std::to_string(i), "] must be a number, not ", std::string(typeName(items[i].type()))));
        return Sequence(nullptr, items.data(), items.size());
    }
    fail(named(what, " must be an array of numbers, not ", std::string(typeName(v.type()))));
}

std::size_t CallArguments::take(std::size_t k, std::string_view what, std::size_t available) const
{
    const std::int64_t v = whole(k, what);
    if (v == -1)
        return available;
    if (v < 0)
        fail(named(what, " ", std::to_string(v), " must be -1 (all) or 0..", std::to_string(available)));
    if (static_cast<std::uint64_t>(v) > available)
        fail(named(what, " ", std::to_string(v), " is larger than the ", std::to_string(available), " values given"));
    return static_cast<std::size_t>(v);
}

const ObjectRef& CallArguments::object(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (v.type() != VarType::Object || !v.object())
        fail(named(what, " must be an object of the control, not ", std::string(typeName(v.type()))));
    return v.object();
}

std::span<double> CallArguments::output(std::size_t k, std::string_view what) const
{
    const Variant& v = at(k);
    if (v.type() != VarType::DoubleArray)
        fail(named(what, " must be an array of doubles passed by reference, not ", std::string(typeName(v.type()))));
    const DoubleArrayView& view = v.doubles();
    if (!view.writable)
        fail(named(what, " is an array lent for reading only; pass it by reference"));
    // The caller lent this storage for writing (Variant::writableArray).
    return {const_cast<double*>(view.data), view.size};
}

void CallArguments::writeBack(std::size_t k, std::int64_t value) const
{
    if (!args_[k].isByRef())
        return;
    Variant& target = args_[k].target();
    switch (target.type()) {
    case VarType::I2: target = Variant(static_cast<std::int16_t>(value)); break;
    case VarType::R8: target = Variant(static_cast<double>(value)); break;
    default: target = Variant(static_cast<std::int32_t>(value)); break;
    }
}

} // namespace velograph::dispatch
