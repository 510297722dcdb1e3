#include "frame_cache.h"

namespace velograph::view {

void FrameCache::remake(const FrameKey& key)
{
    // Storage is kept while the size and format stay.
    QImage& image = picture_.image;
    if (image.size() != key.devicePixels || image.format() != key.format)
        image = QImage(key.devicePixels, key.format);
    image.setDevicePixelRatio(key.pixelRatio);
    picture_.ticks.clear();
    key_ = key;
    valid_ = !image.isNull();
}

} // namespace velograph::view
