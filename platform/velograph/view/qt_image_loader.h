#pragma once
// The model's picture seam over QImageReader: the size from the file's header first, so that a
// picture too large to accept is refused before anything is decoded.

#include "velograph/model/image_loader.h"

namespace velograph::view {

class QtImageLoader final : public model::ImageLoader {
public:
    model::ImageResult probe(const std::string& path) override;
    // The decoded picture is a QImage, premultiplied for fast scaled drawing.
    model::ImageResult load(const std::string& path) override;
};

} // namespace velograph::view
