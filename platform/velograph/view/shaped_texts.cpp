#include "shaped_texts.h"

#include "raster_target.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velograph::view {

namespace {
// Fonts and texts kept at most; beyond that the store starts again, so that texts that change
// all the time (a counter in a title) cannot make it grow without bound.
constexpr std::size_t MaxFonts = 16;
constexpr qsizetype MaxTexts = 4096;
// Longer texts are laid out every time: they are rare, and keeping them would cost memory.
constexpr qsizetype MaxLength = 256;
} // namespace

ShapedTexts& ShapedTexts::shared()
{
    thread_local ShapedTexts store;
    return store;
}

ShapedTexts::Fonted& ShapedTexts::forFont(const QFont& font)
{
    if (last_ < fonts_.size() && fonts_[last_].font == font)
        return fonts_[last_];
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].font == font) {
            last_ = i;
            return fonts_[i];
        }
    }
    if (fonts_.size() >= MaxFonts)
        fonts_.clear();
    const QFontMetricsF m(font);
    fonts_.push_back(Fonted{font, {m.ascent(), m.descent(), m.height(), m.lineSpacing()}, {}});
    last_ = fonts_.size() - 1;
    return fonts_.back();
}

ShapedTexts::Entry& ShapedTexts::entry(Fonted& fonted, const QString& text)
{
    if (fonted.texts.size() >= MaxTexts)
        fonted.texts.clear();
    return fonted.texts[text];
}

FontMeasures ShapedTexts::measures(const QFont& font)
{
    return forFont(font).measures;
}

double ShapedTexts::width(const QFont& font, const QString& text)
{
    if (text.size() > MaxLength)
        return QFontMetricsF(font).horizontalAdvance(text);
    Entry& e = entry(forFont(font), text);
    if (e.width < 0)
        e.width = QFontMetricsF(font).horizontalAdvance(text);
    return e.width;
}

void ShapedTexts::drawIn(QPainter& painter, const DirectRaster* direct, Fonted& fonted, QPointF baseline, const QString& text)
{
    if (text.isEmpty())
        return;
    if (text.size() > MaxLength) {
        painter.drawText(baseline, text);
        return;
    }
    Entry& e = entry(fonted, text);
    if (!e.shaped) {
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setPerformanceHint(QStaticText::AggressiveCaching);
        e.shaped = std::move(shaped);
    }
    e.pictures.draw(painter, direct, QPointF(baseline.x(), baseline.y() - fonted.measures.ascent), *e.shaped);
}

void ShapedTexts::draw(QPainter& painter, QPointF baseline, const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return;
    draw(painter, font, {PlacedText{baseline, &text}});
}

void ShapedTexts::draw(QPainter& painter, const QFont& font, const std::vector<PlacedText>& texts)
{
    if (texts.empty())
        return;
    const QFont before = painter.font();
    painter.setFont(font);
    Fonted& fonted = forFont(font);
    const std::optional<DirectRaster> direct = RasterTarget::of(painter).direct(painter);
    for (const PlacedText& t : texts)
        drawIn(painter, direct ? &*direct : nullptr, fonted, t.baseline, *t.text);
    painter.setFont(before);
}

} // namespace velograph::view
