#include "qt_image_loader.h"

#include "desktop/picture_scans.h"
#include "desktop/regular_file.h"
#include "velograph/model/picture_list.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <memory>

namespace velograph::view {

namespace {
// Why bytes that were read give no picture, in words that follow the file's name.
std::string failure(const QImageReader& reader)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "is not a picture";
    return "is not a readable picture: " + reader.errorString().toStdString();
}
} // namespace

std::string QtImageLoader::read(const std::string& path)
{
    if (path == readPath_)
        return {};
    readPath_.clear();
    bytes_.clear();
    desktop::FileBytes file = desktop::readRegularFile(path, MaxFileBytes);
    if (!file.error.empty())
        return file.error;
    if (std::string refusal = desktop::pictureRefusal(file.bytes); !refusal.empty())
        return refusal;
    bytes_ = QByteArray(reinterpret_cast<const char*>(file.bytes.data()), qsizetype(file.bytes.size()));
    readPath_ = path;
    return {};
}

model::ImageResult QtImageLoader::probe(const std::string& path)
{
    model::ImageResult r;
    readPath_.clear();  // a probe reads the file afresh
    r.error = read(path);
    if (!r.error.empty())
        return r;
    QBuffer buffer(&bytes_);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        r.error = failure(reader);
        readPath_.clear();
        bytes_ = QByteArray();
        return r;
    }
    r.size = {size.width(), size.height()};
    return r;
}

model::ImageResult QtImageLoader::load(const std::string& path)
{
    model::ImageResult r;
    r.error = read(path);
    if (!r.error.empty())
        return r;
    QImage image;
    {
        QBuffer buffer(&bytes_);
        QImageReader reader(&buffer);
        // The model has already refused more pixels than it accepts; allow what it accepts.
        reader.setAllocationLimit(int(model::PictureList::MaxPixels * 4 / (1024 * 1024)) + 16);
        image = reader.read();
        if (image.isNull())
            r.error = failure(reader);
    }
    // The bytes are not wanted once decoded.
    readPath_.clear();
    bytes_ = QByteArray();
    if (!r.error.empty())
        return r;
    r.size = {image.width(), image.height()};
    r.image = std::make_shared<const QtPicture>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return r;
}

} // namespace velograph::view
