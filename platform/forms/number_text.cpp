#include "forms/number_text.h"

#include "forms/checked.h"
#include "forms/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace forms {
namespace {

// A magnitude as its decimal digits: 0.digits × 10^point, without leading or trailing zeros; no
// digits at all is zero.
struct Decimal {
    std::string digits;
    int point = 0;

    void trim()
    {
        const auto firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == std::string::npos) {
            *this = {};
            return;
        }
        digits.erase(0, firstSignificant);
        point -= static_cast<int>(firstSignificant);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Keeps the first `kept` digits, rounding the rest half away from zero: exact, since the
    // digits are the value's own and not an already rounded text.
    void roundTo(int kept)
    {
        if (kept >= static_cast<int>(digits.size()))
            return;
        if (kept < 0) {
            *this = {};
            return;
        }
        const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (up) {
            auto digit = digits.rbegin();
            while (digit != digits.rend() && *digit == '9')
                *digit++ = '0';
            if (digit == digits.rend()) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++*digit;
            }
        }
        trim();
    }

    // Digit number `index` from the first one; zeros before and after the stored digits.
    char at(int index) const
    {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

// Every finite double is a binary fraction whose decimal expansion ends: a value below 2^e has at
// most 53 - e decimals (1074 for the smallest subnormal), so this fixed text is exact.
Decimal exactDecimal(double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int decimals = std::clamp(53 - binaryExponent, 0, 1074);
    char text[1400];  // 309 integer digits at most, or "0." and 1074 decimals
    const auto [end, error] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, decimals);
    if (error != std::errc())
        throw std::logic_error("number text: no room for the exact digits");

    const char* const last = end;
    const char* dot = std::find<const char*>(text, last, '.');
    Decimal decimal;
    decimal.digits.assign(static_cast<const char*>(text), dot);
    if (dot != last)
        decimal.digits.append(dot + 1, last);
    decimal.point = static_cast<int>(dot - text);
    decimal.trim();
    return decimal;
}

std::string zeros(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), '0'); }

// The digits of a non-zero decimal in plain notation: "0.00123", "54.6", "1200".
std::string plainDigits(const Decimal& d)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.point <= 0)
        return "0." + zeros(-d.point) + d.digits;
    if (d.point >= count)
        return d.digits + zeros(d.point - count);
    return d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." + d.digits.substr(static_cast<std::size_t>(d.point));
}

// Mantissa and exponent with at least two exponent digits: "1.5E+15", "1E-06".
std::string exponentDigits(const Decimal& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int exponent = d.point - 1;
    const std::string magnitude = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

struct DigitPattern {
    int integerZeros = 0;     // integer digits always written
    int decimals = 0;         // decimals the value is rounded to
    int decimalZeros = 0;     // decimals always written, even when zero
};

DigitPattern parsePattern(std::string_view format)
{
    const auto fail = [format](const std::string& why) {
        throw InvalidValueError("Invalid format \"" + std::string(format) + "\": " + why);
    };
    DigitPattern pattern;
    bool inDecimals = false;
    bool anyDigit = false;
    for (const char c : format) {
        if (c == '.') {
            if (inDecimals)
                fail("more than one decimal point");
            inDecimals = true;
        } else if (c == '0' || c == '#') {
            anyDigit = true;
            if (!inDecimals)
                pattern.integerZeros += c == '0';
            else if (++pattern.decimals; c == '0')
                pattern.decimalZeros = pattern.decimals;
        } else {
            fail(std::string("only '0', '#' and one '.' are understood, not '") + c + "'");
        }
    }
    if (!anyDigit)
        fail("no digit placeholder '0' or '#'");
    return pattern;
}

}  // namespace

std::string Str(double value)
{
    if (std::isnan(value))
        return " NaN";
    const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (std::isinf(value))
        return sign + "Infinity";
    Decimal d = exactDecimal(std::fabs(value));
    d.roundTo(15);
    if (d.digits.empty())
        return " 0";
    const int exponent = d.point - 1;
    return sign + (exponent >= -5 && exponent < 15 ? plainDigits(d) : exponentDigits(d));
}

std::string Format(double value, std::string_view format)
{
    const DigitPattern pattern = parsePattern(format);
    check_finite(value);
    Decimal d = exactDecimal(std::fabs(value));
    d.roundTo(d.point + pattern.decimals);

    std::string integer;
    for (int i = 0; i < d.point; ++i)
        integer += d.at(i);
    if (static_cast<int>(integer.size()) < pattern.integerZeros)
        integer.insert(0, zeros(pattern.integerZeros - static_cast<int>(integer.size())));

    std::string decimals;
    for (int j = 0; j < pattern.decimals; ++j)
        decimals += d.at(d.point + j);
    while (static_cast<int>(decimals.size()) > pattern.decimalZeros && decimals.back() == '0')
        decimals.pop_back();

    const bool negative = std::signbit(value) && !d.digits.empty();
    return (negative ? "-" : "") + integer + (decimals.empty() ? "" : "." + decimals);
}

}  // namespace forms
