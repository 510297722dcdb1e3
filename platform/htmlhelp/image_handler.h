#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace htmlhelp {

// Lays out and draws a page's pictures from what its document holds for them, and from nothing
// else. Qt's own handler reads a picture's name as a local file (trying other suffixes too)
// whenever the document holds no picture under that URL, as when a page names the same URL as
// a style sheet first; here anything that is not a picture is the viewer's empty placeholder.
class ImageHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit ImageHandler(QObject* parent = nullptr) : QObject(parent) {}

    // Puts a handler in place of Qt's for the image objects of `document`.
    static void install(QTextDocument& document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

} // namespace htmlhelp
