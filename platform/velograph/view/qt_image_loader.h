#pragma once
// The model's picture seam over QImageReader: the size from the file's header first, so that a
// picture too large to accept is refused before anything is decoded. Only a regular file is
// read, whole and within a bound, so that a FIFO or a device never blocks the window thread, and
// bytes that would take far too long to decode (a JPEG of many scans) are refused unread.

#include "velograph/model/image_loader.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <utility>

namespace velograph::view {

// A picture this loader decoded: premultiplied, for fast scaled drawing.
class QtPicture final : public model::DecodedPicture {
public:
    explicit QtPicture(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

class QtImageLoader final : public model::ImageLoader {
public:
    // No picture file the control accepts comes near this many bytes.
    static constexpr std::size_t MaxFileBytes = std::size_t{256} << 20;

    model::ImageResult probe(const std::string& path) override;
    // The decoded picture is a QtPicture. Decodes the bytes that the probe of the same path read,
    // so that both see one file.
    model::ImageResult load(const std::string& path) override;

private:
    // The file's bytes, or why they cannot be read or must not be decoded; kept from a probe for
    // the load that follows.
    std::string read(const std::string& path);

    std::string readPath_;
    QByteArray bytes_;
};

} // namespace velograph::view
