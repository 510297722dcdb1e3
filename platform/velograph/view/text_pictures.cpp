#include "text_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Places kept for one text: a label seen at two fractions, or in two colours. With the bound on
// the texts kept (ShapedTexts) this bounds the pictures' memory.
constexpr std::size_t MostPictures = 2;
// Uses that pay for making a picture (three drawings and their scans); a picture replaced with
// fewer doubles the repeats the text needs before the next one, up to the most.
constexpr int UsesThatPay = 8;
constexpr int MostRepeatsNeeded = 64;
// Places beyond this, device pixels, are drawn by the engine: their 1/64 steps would overflow.
constexpr double FarthestPlace = 1 << 20;

// The bounding box of the pixels of `drawn` that differ from `plain`, both of one size.
QRect changed(const QImage& drawn, const QImage& plain)
{
    int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (a[x] != b[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

void TextPictures::draw(QPainter& painter, const DirectRaster* direct, QPointF topLeft, const QStaticText& shaped)
{
    if (!direct || !drawKept(painter, *direct, topLeft, shaped))
        painter.drawStaticText(topLeft, shaped);
}

bool TextPictures::drawKept(QPainter& painter, const DirectRaster& direct, QPointF topLeft, const QStaticText& shaped)
{
    const QPen& pen = painter.pen();
    if (direct.scale() != 1.0 || pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern
        || pen.color().alpha() != 255)
        return false;
    const QPointF place = topLeft + direct.shift();
    if (!(place.x() >= 0 && place.y() >= 0 && place.x() < FarthestPlace && place.y() < FarthestPlace))
        return false;
    // As the engine truncates a place to 1/64 pixel.
    const int x64 = int(place.x() * 64);
    const int y64 = int(place.y() * 64);
    const QPoint pixel(x64 >> 6, y64 >> 6);
    const std::optional<QRgb> under = direct.plainValue(QRect(pixel, QSize(1, 1)));
    const QPaintDevice* device = painter.device();
    if (!under || qAlpha(*under) != 255 || !device)
        return false;
    const Key key{pen.color().rgb(), *under, x64 & 63, y64 & 63, int(painter.renderHints()), device->logicalDpiX(),
        device->logicalDpiY(), direct.format()};

    auto kept = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.key == key; });
    if (kept == pictures_.end()) {
        // A place seen once is drawn by the engine: a zoom moves every label at every paint.
        repeats_ = lastMiss_ == key ? repeats_ + 1 : 0;
        lastMiss_ = key;
        if (repeats_ < repeatsNeeded_)
            return false;
        Picture made = make(painter, key, shaped);
        if (made.key.format == QImage::Format_Invalid)
            return false;
        if (pictures_.size() < MostPictures) {
            pictures_.push_back(std::move(made));
            kept = pictures_.end() - 1;
        } else {
            kept = pictures_.begin() + std::ptrdiff_t(next_);
            if (kept->uses < UsesThatPay)
                repeatsNeeded_ = std::min(2 * repeatsNeeded_, MostRepeatsNeeded);
            *kept = std::move(made);
            next_ = (next_ + 1) % MostPictures;
        }
    }
    ++kept->uses;
    if (kept->ink.isNull())
        return true;  // no glyph touches a pixel
    const QRect touched(pixel + kept->offset, kept->ink.size());
    return direct.plainValue(touched) == key.background && direct.copyAt(kept->ink, touched.topLeft());
}

TextPictures::Picture TextPictures::make(QPainter& painter, const Key& key, const QStaticText& shaped)
{
    Picture out;
    const QFontMetricsF metrics(painter.font());
    // Room for glyphs that reach past the text's box: italics, accents, bearings.
    const int margin = int(std::ceil(metrics.height())) + 2;
    const QSize size(int(std::ceil(shaped.size().width())) + 2 * margin, int(std::ceil(shaped.size().height())) + 2 * margin);
    const QPointF at(margin + key.x64 / 64.0, margin + key.y64 / 64.0);
    auto drawnOn = [&](QRgb fill) {
        QImage image(size, key.format);
        image.setDotsPerMeterX(int(std::lround(key.dpiX / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(key.dpiY / 0.0254)));
        image.fill(fill);
        QImage plain = image.copy();
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.setPen(painter.pen());
        p.drawStaticText(at, shaped);
        p.end();
        return std::pair{image, plain};
    };
    const auto [onBackground, background] = drawnOn(key.background);
    if (onBackground.logicalDpiX() != key.dpiX || onBackground.logicalDpiY() != key.dpiY)
        return out;
    // Every pixel a glyph covers at all changes on black or on white, whatever the ink: the
    // pixels to check under the text, and to copy.
    QRect touched = changed(onBackground, background);
    for (const QRgb contrast : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        const auto [drawn, plain] = drawnOn(contrast);
        touched |= changed(drawn, plain);
    }
    out.key = key;
    if (!touched.isEmpty()) {
        out.ink = onBackground.copy(touched);
        out.offset = touched.topLeft() - QPoint(margin, margin);
    }
    return out;
}

} // namespace velograph::view
