#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace htmlhelp {

// The context map of a compiled help file: numeric context id to topic name (the internal
// file name of the page, e.g. "maskwatch.htm").
using ContextMap = std::map<std::uint32_t, std::string>;

// Reads "/#IVB" (a 32-bit byte count, then pairs of 32-bit context id and 32-bit offset into
// "/#STRINGS", all little-endian) against "/#STRINGS" (zero-terminated names). Pairs past the
// end of either file, or naming an unterminated or empty string, are left out; the first pair
// for an id wins.
ContextMap parseContextMap(std::span<const std::uint8_t> ivb, std::span<const std::uint8_t> strings);

} // namespace htmlhelp
