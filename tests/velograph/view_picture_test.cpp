// Pictures: the loader's refusals, each naming the file, and the bitmap mode's equal scale.
#include "velograph/view/plot_renderer.h"
#include "velograph/view/qt_image_loader.h"

#include "velograph/model/plot.h"

#include "repeated_scan_jpeg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>

using namespace velograph;
using model::AxisId;

namespace {
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : body) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    const quint32 len = qToBigEndian(quint32(data.size()));
    const quint32 c = qToBigEndian(crc ^ 0xFFFFFFFFu);
    return QByteArray(reinterpret_cast<const char*>(&len), 4) + body + QByteArray(reinterpret_cast<const char*>(&c), 4);
}

// A PNG that announces width × height pixels and holds none: enough for a reader to size it.
QByteArray pngHeader(quint32 width, quint32 height)
{
    const quint32 be[2] = {qToBigEndian(width), qToBigEndian(height)};
    QByteArray ihdr(reinterpret_cast<const char*>(be), 8);
    ihdr.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray()) + chunk("IEND", QByteArray());
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::string addFails(model::Plot& plot, const std::string& file)
{
    try {
        plot.pictures().add("map", file, 0, 0, 1, 1);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
} // namespace

TEST(Pictures, UnreadableFilesAreRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    write(dir.filePath("text.png"), "this is not a picture");
    write(dir.filePath("huge.png"), pngHeader(10000, 7000));  // 70 million pixels
    write(dir.filePath("big-ok-header.png"), pngHeader(8000, 8000));  // 64 million: accepted size, no data
    // Decodable, but each scan goes over every block again: the map's name hides a JPEG.
    const auto scans = tools::jpegWithRepeatedScan(8000, 8000, 5000);
    write(dir.filePath("scans.png"), QByteArray(reinterpret_cast<const char*>(scans.data()), qsizetype(scans.size())));
    // Opening a FIFO waits for a writer; a folder and a device are no pictures either.
    ASSERT_EQ(::mkfifo(dir.filePath("fifo.png").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    model::Plot plot;
    plot.setImageLoader(std::make_shared<view::QtImageLoader>());
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"missing.png", "cannot be read"}, Case{"text.png", "not a picture"},
             Case{"huge.png", "10000x7000"}, Case{"big-ok-header.png", "picture"},
             Case{"scans.png", "has more than 100 scans"},
             Case{"fifo.png", "cannot be read: it is not a regular file"},
             Case{"folder.png", "cannot be read: it is not a regular file"},
             Case{"/dev/zero", "cannot be read: it is not a regular file"}}) {
        const std::string path = c.file[0] == '/' ? std::string(c.file) : base + "/" + c.file;
        const std::string error = addFails(plot, path);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(plot.pictures().count(), 0u);
}

TEST(Pictures, BitmapModeKeepsThePicturesAspect)
{
    QTemporaryDir dir;
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("red.png")));

    for (bool bitmap : {true, false}) {
        model::Plot plot;
        view::PlotRenderer renderer;
        plot.setImageLoader(std::make_shared<view::QtImageLoader>());
        plot.bitmapMode().setOn(bitmap);
        plot.pictures().add("red", dir.filePath("red.png").toStdString(), 0, 0, 1, 1);
        const QSize size(300, 400);  // a tall control: a 2:1 picture must not be stretched
        plot.setPlotArea(renderer.layout(plot, QSizeF(size)));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(size), QPalette(), {});
        p.end();
        if (const char* d = std::getenv("VELO_DUMP"))
            image.save(QString("%1/picture_%2.png").arg(d).arg(bitmap));
        int left = size.width(), right = -1, top = size.height(), bottom = -1;
        for (int yy = 0; yy < size.height(); ++yy)
            for (int xx = 0; xx < size.width(); ++xx) {
                const QColor c = image.pixelColor(xx, yy);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    left = std::min(left, xx);
                    right = std::max(right, xx);
                    top = std::min(top, yy);
                    bottom = std::max(bottom, yy);
                }
            }
        ASSERT_GE(right, left);
        const double aspect = double(right - left + 1) / double(bottom - top + 1);
        if (bitmap)
            EXPECT_NEAR(aspect, 2.0, 0.05);
        else
            EXPECT_LT(aspect, 1.5);  // stretched to the tall plot area
    }
}
