#pragma once

#include <QPixmap>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace htmlhelp {

// Decoded pixels the viewer spends on pictures: those of one page together, and all it keeps
// together. A picture's compressed size says little: a few kilobytes of PNG may decode to
// hundreds of megabytes.
struct PictureLimits {
    std::int64_t pagePixels = 16 << 20;
    std::int64_t cachePixels = 32 << 20;
};

// The pictures of the open help file, decoded once per container path and kept within the
// limits. A picture past either limit, bytes that are not a picture, and bytes refused before
// decoding (desktop::pictureRefusal) give the placeholder.
class PictureCache {
public:
    using Reader = std::function<std::optional<std::vector<std::uint8_t>>()>;

    explicit PictureCache(PictureLimits limits = {}) : limits_(limits) {}

    // A 1 x 1 transparent picture: what is shown where no picture may be.
    static QPixmap placeholder();

    // The pictures asked for from now on belong to a new page.
    void beginPage();
    // Forgets every picture (another help file).
    void clear();

    // The picture stored at `path`, whose bytes `read` gives when it is not decoded yet.
    QPixmap picture(const std::string& path, const Reader& read);

    std::int64_t pagePixels() const { return pagePixels_; }
    std::int64_t cachedPixels() const { return cachedPixels_; }

private:
    struct Entry {
        QPixmap pixmap;
        std::int64_t pixels = 0;
        std::uint64_t page = 0;     // the page that last used it
        std::uint64_t lastUsed = 0; // for evicting the least recently used first
    };

    std::optional<QImage> decode(const std::vector<std::uint8_t>& bytes, std::int64_t allowedPixels) const;
    bool makeRoom(std::int64_t pixels);
    QPixmap use(Entry& entry);

    PictureLimits limits_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> refusedOnPage_; // not tried again for the same page
    std::uint64_t page_ = 1;
    std::uint64_t clock_ = 0;
    std::int64_t pagePixels_ = 0;
    std::int64_t cachedPixels_ = 0;
};

} // namespace htmlhelp
