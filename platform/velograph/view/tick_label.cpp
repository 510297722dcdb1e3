#include "tick_label.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Significant digits a label may show before the ticks become differences from an offset.
constexpr int MaxDigits = 7;
// Values are written without an exponent below this magnitude and down to where they would need
// more zeros after the point than this (0.0001 has three); a zero alone, up to these decimals.
constexpr double FixedLimit = 1e9;
constexpr int MaxLeadingZeros = 3;
constexpr int MaxZeroDecimals = 6;
// The offset is a whole multiple of a hundred times the step's power of ten, so that the
// differences from it keep to three digits or so.
constexpr int OffsetPlaces = 2;

// The power of ten of a positive value, robust against log10 landing just under an integer.
int exponentOf(double v)
{
    return int(std::floor(std::log10(v) + 1e-9));
}

// v × 10^k, in two factors so that neither overflows nor underflows for |k| up to 616.
double shifted(double v, int k)
{
    return v * std::pow(10.0, k / 2) * std::pow(10.0, k - k / 2);
}

QString exponentText(int e)
{
    return (e < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(e));
}

// Values written alike for a step of 10^stepExponent: the same decimals for all, fixed or with
// the exponent of the largest (zero too); `withSign` puts a plus before those not negative.
std::vector<QString> writeAlike(std::span<const double> values, double step, int stepExponent, bool withSign)
{
    double largest = 0.0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    const int decimals = std::max(0, -stepExponent);
    const bool fixed = largest < FixedLimit
        && (largest == 0.0 ? decimals <= MaxZeroDecimals : exponentOf(largest) >= -MaxLeadingZeros - 1);
    const int shared = largest > 0.0 ? exponentOf(largest) : stepExponent;
    std::vector<QString> out;
    out.reserve(values.size());
    for (double v : values) {
        if (!(std::abs(v) >= step * 1e-9))
            v = 0.0;  // rounding residue and negative zero read as zero
        const QString text = fixed
            ? QString::number(v, 'f', decimals)
            : QString::number(shifted(v, -shared), 'f', std::max(0, shared - stepExponent)) + exponentText(shared);
        out.push_back(withSign && v >= 0.0 ? u'+' + text : text);
    }
    return out;
}

// A number's text without the zeros that end its decimals (and without a point left bare).
QString trimmed(QString text)
{
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The common part of the ticks, a whole multiple of 10^places, in full: one number, so it needs
// no more digits than its own.
QString offsetText(double offset, int places)
{
    if (std::abs(offset) < 1e15 && -places <= 15)
        return trimmed(QString::number(offset, 'f', std::max(0, -places)));
    const int e = exponentOf(std::abs(offset));
    return trimmed(QString::number(shifted(offset, -e), 'f', std::clamp(e - places, 0, 16))) + exponentText(e);
}
} // namespace

TickTexts tickTexts(std::span<const double> ticks, double step)
{
    TickTexts out;
    if (ticks.empty())
        return out;
    if (!(step > 0.0) || !std::isfinite(step)) {
        for (double v : ticks)
            out.values.push_back(std::isfinite(v) ? QString::number(v, 'g', 6) : QString());
        return out;
    }
    const int stepExponent = exponentOf(step);
    double largest = 0.0;
    for (double v : ticks)
        largest = std::max(largest, std::abs(v));
    const int digits = largest > 0.0 ? exponentOf(largest) - stepExponent + 1 : 1;
    if (digits <= MaxDigits) {
        out.values = writeAlike(ticks, step, stepExponent, false);
        return out;
    }
    // Ticks are whole multiples of the step; so is the offset, which makes the differences
    // exact: counted in steps, then scaled.
    const int places = stepExponent + OffsetPlaces;
    const double perUnit = std::round(shifted(1.0, places) / step);  // steps in 10^places: 100, 50 or 20
    // Cut towards zero from the tick nearest zero: the differences then all share its sign.
    const bool negative = ticks.front() < 0.0;
    const double nearest = std::round((negative ? ticks.back() : ticks.front()) / step) / perUnit;
    const double offsetSteps = (negative ? std::ceil(nearest) : std::floor(nearest)) * perUnit;
    std::vector<double> differences;
    differences.reserve(ticks.size());
    for (double v : ticks)
        differences.push_back((std::round(v / step) - offsetSteps) * step);
    out.values = writeAlike(differences, step, stepExponent, true);
    out.offset = offsetText(offsetSteps * step, places);
    return out;
}

QStringList tickLabelLines(const QString& format, const QString& valueText, const QString& suffix)
{
    return TickLabelFormat(format, suffix).lines(valueText);
}

TickLabelFormat::TickLabelFormat(const QString& format, const QString& suffix)
{
    for (const QString& part : format.split(QStringLiteral("\\n"))) {
        std::vector<QString>& pieces = lines_.emplace_back(1);
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] == u'%' && i + 1 < part.size() && (part[i + 1] == u'x' || part[i + 1] == u'X')) {
                if (part[i + 1] == u'x')
                    pieces.emplace_back();
                else
                    pieces.back() += suffix;
                ++i;
            } else {
                pieces.back() += part[i];
            }
        }
    }
}

QStringList TickLabelFormat::lines(const QString& valueText) const
{
    QStringList out;
    for (const std::vector<QString>& pieces : lines_) {
        QString line = pieces.front();
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            line += valueText;
            line += pieces[i];
        }
        if (!std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); }))
            out << line;
    }
    return out;
}

} // namespace velograph::view
