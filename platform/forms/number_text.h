#pragma once
// The toolkit's number-to-text conversions. Both are free of any locale: the decimal separator is
// always a period, whatever LC_NUMERIC or Qt's default locale say. Both round on the double's
// exact binary value, halves away from zero.

#include <string>
#include <string_view>

namespace forms {

// A number as the toolkit's Str writes it: a leading space for zero and positive values (negative
// zero included), a minus sign for negative ones; the value rounded to 15 significant digits,
// trailing zeros after the point dropped and the point dropped when nothing follows it.
// Magnitudes from 1e-5 up to below 1e15 are written without exponent ("0.5", "-54.6",
// "123456789012345"), others as mantissa and exponent ("1.5E+15", "1E-06").
// Infinities and NaN are written " Infinity", "-Infinity" and " NaN".
std::string Str(double value);

// A number written by a digit pattern: '0' is a digit always written, '#' a digit written only
// when significant, an optional '.' starts the decimal part. "###0" gives the value rounded to a
// whole number with at least one digit and no grouping; "0.00" two decimals with a leading zero;
// "#.##" up to two decimals and no leading zero (0.5 gives ".5"). The integer part is never cut
// short by the pattern. A minus sign precedes a negative value unless it rounds to zero; the
// point is dropped when no decimal follows it. Any other character in the pattern, or a pattern
// without a digit, raises InvalidValueError; an infinite or NaN value raises OverflowError or
// InvalidOperationError, as arithmetic that produced it would.
std::string Format(double value, std::string_view format);

}  // namespace forms
