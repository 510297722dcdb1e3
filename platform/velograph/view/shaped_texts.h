#pragma once
// Texts laid out once and kept: their widths and their shaped glyphs, by font and text, and the
// fonts' metrics. The frame's labels and titles repeat from paint to paint (a pan or a zoom brings
// back the same tick labels), and shaping them anew each time cost more than drawing the data.

#include "text_pictures.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace velograph::view {

// What QFontMetricsF gives for a font.
struct FontMeasures {
    double ascent = 0.0;
    double descent = 0.0;
    double height = 0.0;
    double lineSpacing = 0.0;
};

// A text to draw and where its baseline starts.
struct PlacedText {
    QPointF baseline;
    const QString* text;
};

class ShapedTexts {
public:
    // The shared store of the user-interface thread.
    static ShapedTexts& shared();

    // The metrics of `font`.
    FontMeasures measures(const QFont& font);
    // What QFontMetricsF(font).horizontalAdvance(text) returns.
    double width(const QFont& font, const QString& text);
    // Draws `text` in `font` with its baseline starting at `baseline`, as QPainter::drawText does;
    // the painter's pen gives the colour, and its font is left as it was.
    void draw(QPainter& painter, QPointF baseline, const QFont& font, const QString& text);
    // Draws each of `texts` in `font` as draw() does.
    void draw(QPainter& painter, const QFont& font, const std::vector<PlacedText>& texts);

private:
    struct Entry {
        double width = -1.0;
        std::optional<QStaticText> shaped;
        TextPictures pictures;
    };
    struct Fonted {
        QFont font;
        FontMeasures measures;
        QHash<QString, Entry> texts;
    };
    Fonted& forFont(const QFont& font);
    Entry& entry(Fonted& fonted, const QString& text);
    // Draws a text of `fonted`'s font, which the painter has.
    void drawIn(QPainter& painter, const DirectRaster* direct, Fonted& fonted, QPointF baseline, const QString& text);

    std::vector<Fonted> fonts_;
    std::size_t last_ = 0;  // the font asked for last: texts come in runs of one font
};

} // namespace velograph::view
