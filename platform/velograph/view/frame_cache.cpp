#include "frame_cache.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace velograph::view {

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
        const std::size_t hash = qHashBits(row, bytes);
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
