#include "picture_cache.h"

#include "desktop/picture_scans.h"

#include <QBuffer>
#include <QImageReader>

namespace htmlhelp {

QPixmap PictureCache::placeholder()
{
    static const QPixmap transparent = [] {
        QPixmap p(1, 1);
        p.fill(Qt::transparent);
        return p;
    }();
    return transparent;
}

void PictureCache::beginPage()
{
    ++page_;
    pagePixels_ = 0;
    refusedOnPage_.clear();
}

void PictureCache::clear()
{
    entries_.clear();
    cachedPixels_ = 0;
    beginPage();
}

std::optional<QImage> PictureCache::decode(const std::vector<std::uint8_t>& bytes, std::int64_t allowedPixels) const
{
    if (!desktop::pictureRefusal(bytes).empty())
        return std::nullopt;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size from the header is checked before anything is decoded; the allocation limit
    // (whole MiB of 32-bit pixels) also holds for a format whose header gives no size.
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t{size.width()} * size.height() > allowedPixels)
        return std::nullopt;
    reader.setAllocationLimit(static_cast<int>(std::max<std::int64_t>(1, allowedPixels * 4 >> 20)));
    QImage image = reader.read();
    if (image.isNull() || std::int64_t{image.width()} * image.height() > allowedPixels)
        return std::nullopt;
    return image;
}

bool PictureCache::makeRoom(std::int64_t pixels)
{
    while (cachedPixels_ + pixels > limits_.cachePixels) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.page != page_ && it->second.pixels > 0 &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end())
            return false; // everything kept is on the page shown
        cachedPixels_ -= oldest->second.pixels;
        entries_.erase(oldest);
    }
    return true;
}

QPixmap PictureCache::use(Entry& entry)
{
    if (entry.page != page_) {
        if (pagePixels_ + entry.pixels > limits_.pagePixels)
            return placeholder();
        pagePixels_ += entry.pixels;
        entry.page = page_;
    }
    entry.lastUsed = ++clock_;
    return entry.pixmap;
}

QPixmap PictureCache::picture(const std::string& path, const Reader& read)
{
    if (auto hit = entries_.find(path); hit != entries_.end())
        return use(hit->second);
    if (refusedOnPage_.count(path))
        return placeholder();

    const std::int64_t allowed = std::min(limits_.pagePixels - pagePixels_, limits_.cachePixels);
    const auto bytes = read();
    const auto image = bytes && allowed > 0 ? decode(*bytes, allowed) : std::nullopt;
    const std::int64_t pixels = image ? std::int64_t{image->width()} * image->height() : 0;
    if (!image || !makeRoom(pixels)) {
        // Only for this page: a later one may have the room this one lacked.
        refusedOnPage_.insert(path);
        return placeholder();
    }
    Entry& entry = entries_[path];
    entry.pixmap = QPixmap::fromImage(*image);
    entry.pixels = pixels;
    cachedPixels_ += pixels;
    return use(entry);
}

} // namespace htmlhelp
