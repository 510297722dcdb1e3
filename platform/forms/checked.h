#pragma once

#include "forms/errors.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace forms {

// Conversions that programs use where a value that does not fit must end the program. A double
// is rounded to the nearest integer, halves to even (so 2.5 gives 2 and 3.5 gives 4);
// a NaN or a value out of range raises OverflowError.
std::int16_t to_i16(double value);
std::int32_t to_i32(double value);
std::int16_t to_i16(long long value);
std::int32_t to_i32(long long value);
inline std::int16_t to_i16(int value) { return to_i16(static_cast<long long>(value)); }
inline std::int32_t to_i32(int value) { return to_i32(static_cast<long long>(value)); }

// Returns the value unchanged when it is finite; an infinite result raises OverflowError and a
// NaN raises InvalidOperationError, so a broken computation stops at the statement that made it.
double check_finite(double value);

// The message of a subscript error: "Subscript out of range: index 20, bounds 0..19".
[[noreturn]] void throwSubscript(long long index, long long lower, long long upper);

// A one-dimensional array with bounds lower..upper (both included), checked on every access.
// It owns its elements.
template <typename T>
class Array {
public:
    // An array of upper - lower + 1 default values; upper < lower makes an empty array.
    explicit Array(long long upper, long long lower = 0)
        : lower_(lower), values_(upper >= lower ? static_cast<std::size_t>(upper - lower + 1) : 0)
    {
    }

    long long lower() const { return lower_; }
    long long upper() const { return lower_ + static_cast<long long>(values_.size()) - 1; }
    std::size_t size() const { return values_.size(); }

    T& operator[](long long index) { return values_[offset(index)]; }
    const T& operator[](long long index) const { return values_[offset(index)]; }

    // The elements in index order, for handing the whole array on (the control copies them).
    const std::vector<T>& values() const { return values_; }
    // The same elements lent for writing, as a by-reference array argument is: the borrower
    // fills them from the lower bound on and can neither grow nor shrink the array.
    std::span<T> elements() { return values_; }

private:
    std::size_t offset(long long index) const
    {
        if (index < lower_ || index > upper())
            throwSubscript(index, lower_, upper());
        return static_cast<std::size_t>(index - lower_);
    }

    long long lower_;
    std::vector<T> values_;
};

// Checked access to any random-access container indexed from 0.
template <typename Container>
decltype(auto) checked_at(Container& container, long long index)
{
    const auto count = static_cast<long long>(std::size(container));
    if (index < 0 || index >= count)
        throwSubscript(index, 0, count - 1);
    return container[static_cast<std::size_t>(index)];
}

}  // namespace forms
