#include "forms/checked.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

template <typename Int>
Int fromDouble(double value, const char* typeName)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min())
            && rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw OverflowError("Overflow: " + numberText(value) + " does not fit a " + typeName);
    return static_cast<Int>(rounded);
}

template <typename Int>
Int fromInteger(long long value, const char* typeName)
{
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw OverflowError("Overflow: " + std::to_string(value) + " does not fit a " + typeName);
    return static_cast<Int>(value);
}

}  // namespace

std::int16_t to_i16(double value) { return fromDouble<std::int16_t>(value, "16-bit integer"); }
std::int32_t to_i32(double value) { return fromDouble<std::int32_t>(value, "32-bit integer"); }
std::int16_t to_i16(long long value) { return fromInteger<std::int16_t>(value, "16-bit integer"); }
std::int32_t to_i32(long long value) { return fromInteger<std::int32_t>(value, "32-bit integer"); }

double check_finite(double value)
{
    if (std::isnan(value))
        throw InvalidOperationError("Invalid floating-point operation: the result is not a number");
    if (std::isinf(value))
        throw OverflowError("Overflow: the result is " + numberText(value));
    return value;
}

void throwSubscript(long long index, long long lower, long long upper)
{
    std::string bounds = upper < lower ? "none (the array is empty)"
                                       : std::to_string(lower) + ".." + std::to_string(upper);
    throw SubscriptError("Subscript out of range: index " + std::to_string(index) + ", bounds " + bounds);
}

}  // namespace forms
