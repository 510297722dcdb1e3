#pragma once
// Texts laid out once and kept: their widths and their shaped glyphs, by font and text. The
// frame's labels and titles repeat from paint to paint (a pan or a zoom brings back the same
// tick labels), and shaping them anew each time cost more than drawing the data.

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace velograph::view {

class ShapedTexts {
public:
    // The shared store of the user-interface thread.
    static ShapedTexts& shared();

    // What QFontMetricsF(font).horizontalAdvance(text) returns.
    double width(const QFont& font, const QString& text);
    // Draws `text` in `font` with its baseline starting at `baseline`, as QPainter::drawText does;
    // the painter's pen gives the colour, and its font is left as it was.
    void draw(QPainter& painter, QPointF baseline, const QFont& font, const QString& text);

private:
    struct Entry {
        double width = -1.0;
        std::optional<QStaticText> shaped;
    };
    struct Fonted {
        QFont font;
        double ascent;
        QHash<QString, Entry> texts;
    };
    Fonted& forFont(const QFont& font);
    Entry& entry(const QFont& font, const QString& text, Fonted** owner = nullptr);

    std::vector<Fonted> fonts_;
};

} // namespace velograph::view
