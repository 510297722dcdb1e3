#include "image_handler.h"

#include "picture_cache.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>

namespace htmlhelp {

namespace {

QPixmap pictureOf(const QTextDocument& document, const QTextImageFormat& format)
{
    const QVariant held = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (held.typeId() == QMetaType::QPixmap)
        return held.value<QPixmap>();
    if (held.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(held.value<QImage>());
    // Bytes, a style sheet's text or nothing: decoding here would escape the picture budget.
    return PictureCache::placeholder();
}

} // namespace

void ImageHandler::install(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->registerHandler(QTextFormat::ImageObject, new ImageHandler(layout));
}

// As Qt sizes a picture: a given width and height as they are, one of them with the picture's
// proportions, neither as the picture is; scaled to a printer's resolution when laid out for one.
QSizeF ImageHandler::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSize size(qRound(image.width()), qRound(image.height()));
    if (!hasWidth || !hasHeight) {
        const QSizeF own = pictureOf(*document, image).deviceIndependentSize();
        if (!hasWidth)
            size.setWidth(hasHeight ? (own.height() > 0 ? qRound(size.height() * own.width() / own.height()) : 0)
                                    : qRound(own.width()));
        if (!hasHeight)
            size.setHeight(hasWidth ? (own.width() > 0 ? qRound(size.width() * own.height() / own.width()) : 0)
                                    : qRound(own.height()));
    }
    QSizeF scaled(size);
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        scaled *= device->logicalDpiY() / 96.0;
    return scaled;
}

void ImageHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                              const QTextFormat& format)
{
    const QPixmap picture = pictureOf(*document, format.toImageFormat());
    painter->drawPixmap(rect, picture, QRectF(picture.rect()));
}

} // namespace htmlhelp
