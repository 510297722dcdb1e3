#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// A grey progressive JPEG of `width` x `height` pixels: its DC scan, then `scans` copies of
// one AC scan that ends every block at once (a few bytes each, whatever the size). A decoder
// goes over every block for every scan, so that a small file costs a long decoding: what the
// tests of the scan bound need.
std::vector<std::uint8_t> jpegWithRepeatedScan(int width, int height, int scans);

} // namespace tools
