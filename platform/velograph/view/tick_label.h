#pragma once
// The texts of an axis's tick labels: the values written alike for the axis's step, then put into
// the axis's format.

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace velograph::view {

// The major ticks of one axis as their labels show them. All values get the same number of
// decimals, the fewest that tell neighbouring ticks apart, and none of the locale's separators
// (a tick label reads the same on every desktop). Very large or small values share one exponent.
// Values that would need more than a few significant digits (deep zoom far from zero) are shown
// as an offset, the part all ticks share, written once, and each tick's signed difference from it.
struct TickTexts {
    std::vector<QString> values;  // one per tick
    QString offset;               // empty unless the values are differences from it
};

TickTexts tickTexts(std::span<const double> ticks, double step);

// The lines of a label: in `format`, "%x" stands for the value's text and "%X" for the axis's
// suffix; the two characters backslash and n break the line; lines that come out empty are
// dropped.
QStringList tickLabelLines(const QString& format, const QString& valueText, const QString& suffix);

// A format with its suffix taken apart once, for the labels of all ticks of an axis.
class TickLabelFormat {
public:
    TickLabelFormat(const QString& format, const QString& suffix);

    // What tickLabelLines(format, valueText, suffix) returns.
    QStringList lines(const QString& valueText) const;

private:
    // A line's text between the places of the value's text: one piece for a line without it.
    std::vector<std::vector<QString>> lines_;
};

} // namespace velograph::view
