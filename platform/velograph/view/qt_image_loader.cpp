#include "qt_image_loader.h"

#include "velograph/model/picture_list.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <memory>

namespace velograph::view {

namespace {
QString qpath(const std::string& path)
{
    return QString::fromStdString(path);
}

// Why a file gives no picture, in words that follow its name.
std::string failure(const QString& path, const QImageReader& reader)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "cannot be read: no such file";
    if (!info.isFile() || !info.isReadable())
        return "cannot be read";
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "is not a picture";
    return "is not a readable picture: " + reader.errorString().toStdString();
}
} // namespace

model::ImageResult QtImageLoader::probe(const std::string& path)
{
    model::ImageResult r;
    const QString p = qpath(path);
    QImageReader reader(p);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        r.error = failure(p, reader);
        return r;
    }
    r.size = {size.width(), size.height()};
    return r;
}

model::ImageResult QtImageLoader::load(const std::string& path)
{
    model::ImageResult r;
    const QString p = qpath(path);
    QImageReader reader(p);
    // The model has already refused more pixels than it accepts; allow what it accepts.
    reader.setAllocationLimit(int(model::PictureList::MaxPixels * 4 / (1024 * 1024)) + 16);
    QImage image = reader.read();
    if (image.isNull()) {
        r.error = failure(p, reader);
        return r;
    }
    r.size = {image.width(), image.height()};
    auto decoded = std::make_shared<const QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    r.image = std::shared_ptr<const void>(decoded, decoded.get());
    return r;
}

} // namespace velograph::view
