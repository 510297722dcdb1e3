#pragma once
// The arguments of one member call, converted to what the member needs. Every conversion
// happens here, once, and every failure is the control's Error naming object, member and reason
// ("CurveList.Item: index 3 is out of range 0..0").
//
// Numbers convert between I2, I4 and R8 when the value fits: 3.5 is not a count, 70000 is not an
// I2, NaN is not an index. A by-reference argument is read through its target.

#include "velograph/dispatch/error.h"
#include "velograph/dispatch/variant.h"
#include "velograph/model/samples.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velograph::dispatch {

// A checked array of numbers: doubles, or variants that each hold a number, limited to a count.
// Copies straight from the caller's storage into the model's.
class Sequence final : public model::Samples {
public:
    Sequence() = default;
    Sequence(const double* doubles, const Variant* variants, std::size_t size)
        : doubles_(doubles), variants_(variants), size_(size) {}

    std::size_t size() const override { return size_; }
    void copyRange(std::size_t first, std::span<double> out) const override;
    // The same array with only its first `count` values (count <= size()).
    Sequence first(std::size_t count) const { return Sequence(doubles_, variants_, count); }

private:
    const double* doubles_ = nullptr;
    const Variant* variants_ = nullptr;
    std::size_t size_ = 0;
};

class CallArguments {
public:
    CallArguments(std::string_view object, std::string_view member, std::span<Variant> args)
        : object_(object), member_(member), args_(args) {}

    std::size_t size() const { return args_.size(); }
    std::string_view object() const { return object_; }
    std::string_view member() const { return member_; }

    // Throws the control's error for this member.
    [[noreturn]] void fail(std::string_view reason) const;

    // Argument k (from 0) as the member needs it; `what` names it in messages ("index", "count").
    std::int16_t i2(std::size_t k, std::string_view what) const;
    std::int32_t i4(std::size_t k, std::string_view what) const;
    // Any number, as a double.
    double number(std::size_t k, std::string_view what) const;
    // Any finite number.
    double finite(std::size_t k, std::string_view what) const;
    // A boolean, or a number (non-zero is true).
    bool boolean(std::size_t k, std::string_view what) const;
    const std::string& string(std::size_t k, std::string_view what) const;
    // A 32-bit colour: an I4 (system colours are negative), or a whole number 0..0xFFFFFFFF.
    std::uint32_t color(std::size_t k, std::string_view what) const;
    // An index from 0 into a list of `count` items.
    std::size_t index(std::size_t k, std::string_view what, std::size_t count) const;
    // A count of at least 0.
    std::size_t count(std::size_t k, std::string_view what) const;
    // An array of numbers.
    Sequence numbers(std::size_t k, std::string_view what) const;
    // How many values of an array of `available` to take: −1 all of them, else 0..available.
    std::size_t take(std::size_t k, std::string_view what, std::size_t available) const;
    // An object of the control.
    const ObjectRef& object(std::size_t k, std::string_view what) const;
    // An array of doubles lent for writing (an `&A` argument).
    std::span<double> output(std::size_t k, std::string_view what) const;
    // Writes a whole number back into a by-reference argument, in the type it holds; does
    // nothing for an argument passed by value.
    void writeBack(std::size_t k, std::int64_t value) const;

private:
    const Variant& at(std::size_t k) const { return args_[k].target(); }
    // The argument as a whole number, or a failure naming it.
    std::int64_t whole(std::size_t k, std::string_view what) const;

    std::string_view object_;
    std::string_view member_;
    std::span<Variant> args_;
};

} // namespace velograph::dispatch
