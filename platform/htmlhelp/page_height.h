#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QTextDocument;

namespace htmlhelp {

// Qt's text layout keeps positions as fixed-point numbers that end a little past 8 million
// pixels; a document laid out taller than that never finishes. Pages are kept far below it.
inline constexpr double kMaxPageHeight = 2'000'000;

// An upper estimate of the height Qt's layout gives a parsed document at any width: every
// character may wrap onto a line of its own, every block has its margins and line height,
// every picture its full size, every table cell and frame its padding, spacing and borders.
// `pictureSize` gives the size of a picture by its name, for pictures without a given size.
double estimatePageHeight(const QTextDocument& document, const std::function<QSizeF(const QString&)>& pictureSize);

} // namespace htmlhelp
