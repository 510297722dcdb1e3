#pragma once
// The text of a tick label: the value written for its axis's step, put into the axis's format.

#include <QString>
#include <QStringList>

namespace velograph::view {

// The value as a tick label shows it: as many decimals as the step needs, no more, and without
// the locale's separators (a tick label reads the same on every desktop).
QString tickValueText(double value, double step);

// The lines of a label: in `format`, "%x" stands for the value's text and "%X" for the axis's
// suffix; the two characters backslash and n break the line; lines that come out empty are
// dropped.
QStringList tickLabelLines(const QString& format, const QString& valueText, const QString& suffix);

} // namespace velograph::view
