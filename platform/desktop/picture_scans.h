#pragma once
// A check of picture bytes before they are decoded, shared by every reader of pictures from
// outside. A progressive JPEG is decoded over the whole picture once for each of its scans, and
// a scan that ends every block at once takes a few bytes: a file of 500 KB that repeats one scan
// 20,000 times costs 25 seconds at 4096 x 4096 pixels, within any bound on pixels.

#include <cstddef>
#include <span>
#include <string>

namespace desktop {

// More than a real picture has (libjpeg's own progressive pictures have 10, tuned encoders a
// few dozen), and few enough that the largest picture accepted decodes in about a second.
inline constexpr std::size_t kMaxJpegScans = 100;

// The scans (start-of-scan segments) of the JPEG in `bytes`, as a decoder meets them; counting
// stops after `stopAfter` + 1. Zero for bytes that are not a JPEG.
std::size_t countJpegScans(std::span<const unsigned char> bytes, std::size_t stopAfter = kMaxJpegScans);

// Why `bytes` must not be decoded, in words that follow the file's name ("has more than 100
// scans ..."), or empty when they may be.
std::string pictureRefusal(std::span<const unsigned char> bytes);

} // namespace desktop
