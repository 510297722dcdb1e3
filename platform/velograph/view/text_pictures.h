#pragma once
// A text kept as a picture of its ink over a plain background, for the tick labels that come back
// to the same place from paint to paint (all of them while only data changes, the labels of the
// other axis during a zoom, most of them while panning by whole pixels). The raster engine
// blends each glyph through its span machinery; a kept picture is a few short row copies.
//
// The engine places a text by its position in 1/64 pixel, truncated: two places whose 1/64
// fractions agree give the same pixels, one whole number of pixels apart. A picture is drawn by
// the engine once at such a fraction, on the background found under the text, and is used only
// where every pixel its glyphs can touch has that background.

#include "direct_raster.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <optional>
#include <vector>

class QPainter;
class QStaticText;

namespace velograph::view {

class TextPictures {
public:
    // Draws `shaped` as painter.drawStaticText(topLeft, shaped) does: from a kept picture where
    // `direct` (the painter's device, or null) allows it, else through the painter. A picture is
    // made when the text comes with the same place, colours and hints a few times in a row: the
    // second time at first, later ones while its pictures are replaced before they earn their
    // making (a label that drifts slowly through the fractions of a pixel).
    void draw(QPainter& painter, const DirectRaster* direct, QPointF topLeft, const QStaticText& shaped);

private:
    // What a picture's pixels depend on besides the text and its font.
    struct Key {
        QRgb ink = 0;           // the pen's colour, opaque
        QRgb background = 0;    // the device's pixel value under the text
        int x64 = 0;            // the fraction of a device pixel of the text's place, in 1/64
        int y64 = 0;
        int hints = 0;          // the painter's render hints
        int dpiX = 0;           // the device's logical resolution, which sizes the font
        int dpiY = 0;
        QImage::Format format = QImage::Format_Invalid;

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        Key key;
        QImage ink;     // the pixels its glyphs can touch, on the background
        QPoint offset;  // where they lie from the device pixel of the text's place
        int uses = 0;
    };

    bool drawKept(QPainter& painter, const DirectRaster& direct, QPointF topLeft, const QStaticText& shaped);
    static Picture make(QPainter& painter, const Key& key, const QStaticText& shaped);

    std::vector<Picture> pictures_;
    std::size_t next_ = 0;  // the picture replaced when all places are taken
    std::optional<Key> lastMiss_;
    int repeats_ = 0;        // times in a row the last miss came again
    int repeatsNeeded_ = 1;  // before a picture is made
};

} // namespace velograph::view
