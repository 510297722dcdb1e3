#pragma once
// The value that crosses the control's object model: empty, I2, I4, R8, boolean, string, array of
// doubles, array of variants, object reference, or a reference to another variant (an argument
// passed by reference, which the callee may write back).
//
// Arrays are views of the caller's storage, never copies, so that handing 500 or 10,000,000
// values to the control allocates nothing on the way; the control copies what it keeps. Objects
// are shared handles: a reference the caller holds keeps the object alive and valid.

#include "velograph/export.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velograph {

class Object;
class Variant;
using ObjectRef = std::shared_ptr<Object>;

enum class VarType : std::uint8_t {
    Empty,         // no value
    I2,            // 16-bit signed integer
    I4,            // 32-bit signed integer
    R8,            // double
    Bool,          // boolean
    String,        // text (UTF-8)
    DoubleArray,   // view of doubles in the caller's storage
    VariantArray,  // view of variants in the caller's storage
    Object,        // shared handle to an object of the control
    ByRef,         // reference to the caller's variant; the callee may assign to it
};

// A view of the caller's doubles; `writable` when the caller lent them for writing (an array
// passed by reference), so that a callee never writes into storage lent only for reading.
struct VELOGRAPH_EXPORT DoubleArrayView {
    const double* data = nullptr;
    std::size_t size = 0;
    bool writable = false;

    std::span<const double> values() const { return {data, size}; }
};

class VELOGRAPH_EXPORT Variant {
public:
    Variant() = default;
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(bool v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::span<const double> v) : value_(DoubleArrayView{v.data(), v.size(), false}) {}
    Variant(std::span<const Variant> v) : value_(v) {}
    Variant(ObjectRef v) : value_(std::move(v)) {}
    // Lends the caller's doubles for writing: what `&A out` arguments are made from.
    static Variant writableArray(std::span<double> v)
    {
        Variant r;
        r.value_ = DoubleArrayView{v.data(), v.size(), true};
        return r;
    }
    // A by-reference argument: the callee reads and assigns `target` through it.
    static Variant ref(Variant& target)
    {
        Variant r;
        r.value_ = &target;
        return r;
    }

    VarType type() const { return static_cast<VarType>(value_.index()); }
    bool isByRef() const { return type() == VarType::ByRef; }
    // The variant a by-reference argument refers to, or this one itself.
    Variant& target() { return isByRef() ? *std::get<Variant*>(value_) : *this; }
    const Variant& target() const { return isByRef() ? *std::get<Variant*>(value_) : *this; }

    // Typed access; each requires type() to be that type (std::bad_variant_access otherwise).
    // The control's own conversions, with its error messages, live in dispatch/call_arguments.h.
    std::int16_t i2() const { return std::get<std::int16_t>(value_); }
    std::int32_t i4() const { return std::get<std::int32_t>(value_); }
    double r8() const { return std::get<double>(value_); }
    bool boolean() const { return std::get<bool>(value_); }
    const std::string& string() const { return std::get<std::string>(value_); }
    const DoubleArrayView& doubles() const { return std::get<DoubleArrayView>(value_); }
    std::span<const Variant> variants() const { return std::get<std::span<const Variant>>(value_); }
    const ObjectRef& object() const { return std::get<ObjectRef>(value_); }

private:
    // The order of the alternatives follows VarType.
    std::variant<std::monostate, std::int16_t, std::int32_t, double, bool, std::string,
        DoubleArrayView, std::span<const Variant>, ObjectRef, Variant*>
        value_;
};

// The name of a type as error messages and recordings print it ("I2", "R8", "array of doubles").
VELOGRAPH_EXPORT std::string_view typeName(VarType type);

} // namespace velograph
