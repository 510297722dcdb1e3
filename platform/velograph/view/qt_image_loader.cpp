#include "qt_image_loader.h"

#include "velograph/model/picture_list.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace velograph::view {

namespace {
QString qpath(const std::string& path)
{
    return QString::fromStdString(path);
}

// Why an open file gives no picture, in words that follow its name.
std::string failure(const QImageReader& reader)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "is not a picture";
    return "is not a readable picture: " + reader.errorString().toStdString();
}

// Opens the file for reading only when it is a regular file. Without O_NONBLOCK a FIFO in the
// picture's place would block the program forever in open(); a device or a folder is refused
// before anything reads from it. Returns why not, or an empty text.
std::string openRegular(const std::string& path, QFile& file)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QFileInfo::exists(qpath(path)) ? "cannot be read" : "cannot be read: no such file";
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "cannot be read: not a regular file";
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return "cannot be read";
    }
    return {};
}
} // namespace

model::ImageResult QtImageLoader::probe(const std::string& path)
{
    model::ImageResult r;
    QFile file;
    r.error = openRegular(path, file);
    if (!r.error.empty())
        return r;
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        r.error = failure(reader);
        return r;
    }
    r.size = {size.width(), size.height()};
    return r;
}

model::ImageResult QtImageLoader::load(const std::string& path)
{
    model::ImageResult r;
    QFile file;
    r.error = openRegular(path, file);
    if (!r.error.empty())
        return r;
    QImageReader reader(&file);
    // The model has already refused more pixels than it accepts; allow what it accepts.
    reader.setAllocationLimit(int(model::PictureList::MaxPixels * 4 / (1024 * 1024)) + 16);
    QImage image = reader.read();
    if (image.isNull()) {
        r.error = failure(reader);
        return r;
    }
    r.size = {image.width(), image.height()};
    auto decoded = std::make_shared<const QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    r.image = std::shared_ptr<const void>(decoded, decoded.get());
    return r;
}

} // namespace velograph::view
