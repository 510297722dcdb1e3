#include "plot_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace velograph::view {

namespace {
// Logical pixels per inch: what the screen's pixels are, so that a vector file's units are the
// screen's and its texts the size they were.
constexpr int LogicalDpi = 96;
// The largest picture made: sides and area in device pixels (the area is a gigabyte of pixels).
constexpr double MaxSide = 32768;
constexpr double MaxArea = double(1 << 28);

bool validSize(QSizeF size, double pixelRatio)
{
    const double w = size.width() * pixelRatio;
    const double h = size.height() * pixelRatio;
    return std::isfinite(pixelRatio) && pixelRatio > 0 && size.width() >= 1 && size.height() >= 1 && w <= MaxSide
        && h <= MaxSide && w * h <= MaxArea;
}

// Makes the file's bytes with `write`, then writes them beside `path` and puts the file in place;
// nothing is left behind when any step fails. The bytes are made first because the SVG generator
// does not say when a write falls short (a full disk), and a short file must not count as saved.
SaveError writeBeside(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return SaveError::NoSuchFolder;
    if (info.isDir())
        return SaveError::NotPermitted;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveError::NotPermitted;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return SaveError::WriteFailed;
    }
    return file.commit() ? SaveError::None : SaveError::WriteFailed;
}

bool writePng(QIODevice& out, QSizeF size, double pixelRatio, const PaintControl& paint)
{
    QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(pixelRatio);
    {
        QPainter p(&image);
        paint(p, size);
    }
    // The file says how large it is meant to show: the screen's inch holds `pixelRatio` times
    // its pixels. Set once painted, as the image's resolution sizes the texts painted on it.
    const int dotsPerMetre = int(std::lround(LogicalDpi * pixelRatio / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image.save(&out, "PNG");
}

bool writeSvg(QIODevice& out, QSizeF size, const QString& title, const PaintControl& paint)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setResolution(LogicalDpi);
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    paint(p, size);
    return p.end();
}

bool writePdf(QIODevice& out, QSizeF size, const QString& title, const PaintControl& paint)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(LogicalDpi);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Velograph"));
    // One page the control's size, in points, without margins: a logical pixel is a device unit.
    const QSizeF points = size * 72.0 / LogicalDpi;
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    paint(p, size);
    return p.end();
}
} // namespace

std::optional<ExportFormat> formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

SaveError saveControl(const QString& path, ExportFormat format, QSizeF size, double pixelRatio, const QString& title,
    const PaintControl& paint)
{
    if (!validSize(size, format == ExportFormat::Png ? pixelRatio : 1.0))
        return SaveError::InvalidSize;
    return writeBeside(path, [&](QIODevice& out) {
        switch (format) {
        case ExportFormat::Png:
            return writePng(out, size, pixelRatio, paint);
        case ExportFormat::Svg:
            return writeSvg(out, size, title, paint);
        case ExportFormat::Pdf:
            return writePdf(out, size, title, paint);
        }
        return false;
    });
}

QString saveErrorText(SaveError error, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (error) {
    case SaveError::None:
        return {};
    case SaveError::UnknownFormat:
        return QStringLiteral("%1: the name must end in .png, .svg or .pdf").arg(name);
    case SaveError::NoSuchFolder:
        return QStringLiteral("%1: the folder does not exist").arg(name);
    case SaveError::NotPermitted:
        return QStringLiteral("%1: no file can be made there (permission denied, or a folder of that name)").arg(name);
    case SaveError::WriteFailed:
        return QStringLiteral("%1: writing failed midway (is the disk full?); nothing was saved").arg(name);
    case SaveError::InvalidSize:
        return QStringLiteral("%1: the picture's size must be at least 1 by 1 and at most 32768 pixels a side").arg(name);
    }
    return {};
}

bool printControl(QPrinter& printer, QSizeF size, const PaintControl& paint)
{
    // Texts are sized in points for the device they are drawn on: at the screen's resolution
    // they keep their size against the plot as the page scales both.
    printer.setResolution(LogicalDpi);
    QPainter p;
    if (!size.isValid() || size.isEmpty() || !p.begin(&printer))
        return false;
    // The painter's origin is the page's printable area's corner, in the printer's device units.
    const QRectF page(0, 0, printer.width(), printer.height());
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    p.translate((page.width() - size.width() * scale) / 2, (page.height() - size.height() * scale) / 2);
    p.scale(scale, scale);
    paint(p, size);
    return p.end();
}

} // namespace velograph::view
