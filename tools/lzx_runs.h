#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// The window the streams below are written for, as a compiled help file's control data gives it.
inline constexpr std::uint32_t kLzxRunWindowSize = 1u << 16;

// An LZX stream, as the compressed section of a compiled help file holds one (32 KB frames, no
// reset inside), that decodes to `length` copies of `byte`: one literal, then matches at
// distance 1 of up to 257 bytes for about two bits each. A few kilobytes decode to megabytes,
// which is what a test of the reader's decompression budget needs.
std::vector<std::uint8_t> lzxRepeatedByte(std::uint8_t byte, std::uint64_t length);

} // namespace tools
