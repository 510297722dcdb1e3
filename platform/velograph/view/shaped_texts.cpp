#include "shaped_texts.h"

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
    for (Fonted& f : fonts_)
        if (f.font == font)
            return f;
    if (fonts_.size() >= MaxFonts)
        fonts_.clear();
    fonts_.push_back(Fonted{font, QFontMetricsF(font).ascent(), {}});
    return fonts_.back();
}

ShapedTexts::Entry& ShapedTexts::entry(const QFont& font, const QString& text, Fonted** owner)
{
    Fonted& f = forFont(font);
    if (owner)
        *owner = &f;
    if (f.texts.size() >= MaxTexts)
        f.texts.clear();
    return f.texts[text];
}

double ShapedTexts::width(const QFont& font, const QString& text)
{
    if (text.size() > MaxLength)
        return QFontMetricsF(font).horizontalAdvance(text);
    Entry& e = entry(font, text);
    if (e.width < 0)
        e.width = QFontMetricsF(font).horizontalAdvance(text);
    return e.width;
}

void ShapedTexts::draw(QPainter& painter, QPointF baseline, const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont before = painter.font();
    painter.setFont(font);
    if (text.size() > MaxLength) {
        painter.drawText(baseline, text);
    } else {
        Fonted* owner = nullptr;
        Entry& e = entry(font, text, &owner);
        if (!e.shaped) {
            QStaticText shaped(text);
            shaped.setTextFormat(Qt::PlainText);
            shaped.setPerformanceHint(QStaticText::AggressiveCaching);
            e.shaped = std::move(shaped);
        }
        painter.drawStaticText(QPointF(baseline.x(), baseline.y() - owner->ascent), *e.shaped);
    }
    painter.setFont(before);
}

} // namespace velograph::view
