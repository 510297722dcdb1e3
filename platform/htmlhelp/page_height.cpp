#include "page_height.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace htmlhelp {

namespace {

// Lengths from a page may be anything, NaN and infinities included; none may lower the sum.
double length(double value) { return std::isfinite(value) ? std::max(0.0, value) : kMaxPageHeight; }

double lineHeightOf(const QTextCharFormat& format, const QTextBlockFormat& block)
{
    const QFont font = format.font();
    // Points at 96 dots per inch; a pixel size given outright; the default font otherwise.
    double size = font.pixelSize() > 0 ? font.pixelSize() : length(font.pointSizeF()) * 96.0 / 72.0;
    size = std::max(size, 16.0);
    // Each step of the size adjustment (<big>, <h1>) is at most a factor 1.5 in Qt.
    const int adjustment = format.intProperty(QTextFormat::FontSizeAdjustment);
    size *= std::pow(1.5, std::clamp(adjustment, 0, 8));
    double line = 1.5 * size;
    const double given = length(block.lineHeight());
    switch (block.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight: line *= std::max(1.0, given / 100); break;
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight: line = std::max(line, given); break;
    case QTextBlockFormat::LineDistanceHeight: line += given; break;
    default: break;
    }
    return line;
}

double blockHeight(const QTextBlock& block, const std::function<QSizeF(const QString&)>& pictureSize)
{
    const QTextBlockFormat format = block.blockFormat();
    double height = length(format.topMargin()) + length(format.bottomMargin()) + lineHeightOf(block.charFormat(), format);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat chars = fragment.charFormat();
        if (chars.isImageFormat()) {
            const QTextImageFormat image = chars.toImageFormat();
            const QSizeF own = pictureSize(image.name());
            // A given width scales the height with it; either may be missing.
            const double side = std::max({length(image.width()), length(image.height()), length(own.width()), length(own.height())});
            height += fragment.length() * (side + lineHeightOf(chars, format));
        } else {
            height += fragment.length() * lineHeightOf(chars, format);
        }
        if (height > kMaxPageHeight)
            return height;
    }
    return height;
}

double frameHeight(QTextFrame* frame)
{
    const QTextFrameFormat format = frame->frameFormat();
    double height = length(format.topMargin()) + length(format.bottomMargin()) + 2 * length(format.padding()) +
                    2 * length(format.border());
    if (format.height().type() == QTextLength::FixedLength)
        height += length(format.height().rawValue());
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        const QTextTableFormat t = table->format();
        const double perCell = length(t.cellSpacing()) + 2 * length(t.cellPadding()) + 2 * length(t.border());
        double cells = 0;
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCellFormat cell = table->cellAt(row, column).format().toTableCellFormat();
                cells += perCell + length(cell.topPadding()) + length(cell.bottomPadding()) +
                         length(cell.topBorder()) + length(cell.bottomBorder());
            }
        height += cells;
    }
    for (QTextFrame* child : frame->childFrames())
        height += frameHeight(child);
    return height;
}

} // namespace

double estimatePageHeight(const QTextDocument& document, const std::function<QSizeF(const QString&)>& pictureSize)
{
    double height = frameHeight(document.rootFrame());
    for (QTextBlock block = document.begin(); block.isValid() && height <= kMaxPageHeight; block = block.next())
        height += blockHeight(block, pictureSize);
    return height;
}

} // namespace htmlhelp
