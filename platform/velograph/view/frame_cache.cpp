#include "frame_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace velograph::view {

namespace {
// A row's bytes hashed four words at a time in four independent lanes: equal rows hash alike,
// which is all the search needs (a comparison confirms every match), at a fraction of the cost of
// Qt's general hash over the few hundred distinct rows of a frame.
std::size_t rowHash(const uchar* row, std::size_t bytes)
{
    constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15ull;
    std::array<std::uint64_t, 4> lanes{bytes, Mix, ~Mix, bytes * Mix};
    std::size_t at = 0;
    for (; at + 32 <= bytes; at += 32) {
        std::array<std::uint64_t, 4> words;
        std::memcpy(words.data(), row + at, 32);
        for (std::size_t k = 0; k < 4; ++k)
            lanes[k] = (lanes[k] ^ words[k]) * Mix;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, row + at, std::min<std::size_t>(bytes - at, sizeof tail));
    std::uint64_t h = (lanes[0] ^ tail) * Mix;
    for (std::size_t k = 1; k < 4; ++k)
        h = (h ^ (lanes[k] >> 29) ^ lanes[k]) * Mix;
    for (at += sizeof tail; at < bytes; ++at)
        h = (h ^ row[at]) * Mix;
    return std::size_t(h ^ (h >> 32));
}
} // namespace

std::vector<int> firstEqualRows(const QImage& image)
{
    const std::size_t bytes = std::size_t(image.width()) * std::size_t(image.depth() / 8);
    std::vector<int> first(std::size_t(std::max(0, image.height())));
    std::unordered_multimap<std::size_t, int> rowsByHash;
    for (int r = 0; r < image.height(); ++r) {
        const uchar* row = image.constScanLine(r);
        // Most rows repeat the one above (the plot area between grid lines): a comparison finds
        // them at memory speed, and only the others are hashed, which costs many times more.
        if (r > 0 && std::memcmp(image.constScanLine(r - 1), row, bytes) == 0) {
            first[std::size_t(r)] = first[std::size_t(r - 1)];
            continue;
        }
        const std::size_t hash = rowHash(row, bytes);
        first[std::size_t(r)] = r;
        const auto [from, to] = rowsByHash.equal_range(hash);
        for (auto it = from; it != to; ++it)
            if (std::memcmp(image.constScanLine(it->second), row, bytes) == 0) {
                first[std::size_t(r)] = it->second;
                break;
            }
        if (first[std::size_t(r)] == r)
            rowsByHash.emplace(hash, r);
    }
    return first;
}

bool FrameCache::remake(const FrameKey& key)
{
    // Storage is kept while the size and format stay.
    QImage& image = picture_.image;
    if (image.size() != key.devicePixels || image.format() != key.format)
        image = QImage(key.devicePixels, key.format);
    image.setDevicePixelRatio(key.pixelRatio);
    picture_.ticks.clear();
    picture_.sourceRows.clear();
    return !image.isNull();
}

} // namespace velograph::view
