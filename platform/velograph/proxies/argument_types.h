#pragma once
// The argument types of the typed proxies. Each keeps the type its caller chose, so that a call
// crosses the object model exactly as written: I2{500} goes as a 16-bit integer, 14.3 as a double,
// true as a boolean. The control converts what it receives; the proxies never do.

#include "velograph/dispatch/variant.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>

namespace velograph::proxies {

// A 16-bit integer argument or result. Brace-initialise it: I2{500}; a value that does not fit
// fails to compile rather than being cut.
struct I2 {
    std::int16_t value = 0;

    friend bool operator==(I2, I2) = default;
};

// A 32-bit integer argument or result.
struct I4 {
    std::int32_t value = 0;

    // A 32-bit pattern taken as it is: colours such as 0x80000011 (a system colour) are
    // negative as signed 32-bit integers, and are meant as exactly those bits.
    static constexpr I4 bits(std::uint32_t pattern) { return I4{std::bit_cast<std::int32_t>(pattern)}; }

    friend bool operator==(I4, I4) = default;
};

// A boolean argument that only a bool initialises: Visible(0) is a compile error instead of a
// boolean that the caller never wrote.
class Flag {
public:
    constexpr Flag(bool value) : value_(value) {}
    template <class T>
        requires(!std::same_as<T, bool>)
    Flag(T) = delete;

    constexpr bool value() const { return value_; }

private:
    bool value_;
};

// A member that takes "a number" (an axis range, an arrow length) in whatever type the caller
// passes. Plain integers and booleans are refused, so that Maximum(50) cannot hide whether 50
// was meant as a 16-bit integer or as a double.
class Number {
public:
    Number(I2 v) : variant_(v.value) {}
    Number(I4 v) : variant_(v.value) {}
    Number(double v) : variant_(v) {}
    template <std::integral T>
    Number(T) = delete;

    const velograph::Variant& variant() const { return variant_; }

private:
    velograph::Variant variant_;
};

// An array passed by value: a view of the caller's doubles or variants, never a copy. The
// caller's storage must outlive the call; the control copies what it keeps.
class Values {
public:
    Values(std::span<const double> v) : variant_(v) {}
    Values(std::span<const velograph::Variant> v) : variant_(v) {}
    template <class R>
        requires std::convertible_to<const R&, std::span<const double>>
    Values(const R& r) : variant_(std::span<const double>(r))
    {
    }
    template <class R>
        requires std::convertible_to<const R&, std::span<const velograph::Variant>>
    Values(const R& r) : variant_(std::span<const velograph::Variant>(r))
    {
    }

    const velograph::Variant& variant() const { return variant_; }

private:
    velograph::Variant variant_;
};

} // namespace velograph::proxies
