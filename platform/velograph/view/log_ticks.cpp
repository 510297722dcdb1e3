#include "log_ticks.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Room a decade needs for all its minor ticks, for those at 2 and 5, and that of a decade
// between major ticks, logical pixels.
constexpr double AllMinorRoom = 80.0;
constexpr double SomeMinorRoom = 30.0;
constexpr double DecadeMinorRoom = 6.0;
// Plain numbers are written for decades from 10^PlainLow to 10^PlainHigh.
constexpr int PlainLow = -3;
constexpr int PlainHigh = 4;
// No positive double lies beyond these decades.
constexpr double LowestDecade = -324;
constexpr double HighestDecade = 308;

int decadeOf(double v)
{
    return int(std::lround(std::log10(v)));
}

QString superscript(int e)
{
    static const char16_t digits[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    const QString plain = QString::number(std::abs(e));
    QString out;
    if (e < 0)
        out += QChar(u'\u207B');
    for (QChar c : plain)
        out += QChar(digits[c.unicode() - u'0']);
    return out;
}
} // namespace

Ticks logTicksAt(double lo, double hi, int decadeStep, double pixelsPerDecade)
{
    Ticks t;
    if (lo > hi)
        std::swap(lo, hi);
    if (!(lo > 0) || !std::isfinite(hi) || decadeStep < 1)
        return t;
    t.step = decadeStep;
    const double first = std::max(std::ceil(std::log10(lo) - 1e-9), LowestDecade);
    const double last = std::min(std::floor(std::log10(hi) + 1e-9), HighestDecade);
    // Whole decades below and above the range carry minor ticks into it.
    const double from = std::max(first - 1, LowestDecade);
    for (double d = from; d <= last; d += 1) {
        const double decade = std::pow(10.0, d);
        const bool major = std::fmod(d, decadeStep) == 0;
        if (major && d >= first)
            t.major.push_back(decade);
        if (decadeStep == 1) {
            if (pixelsPerDecade < SomeMinorRoom)
                continue;
            for (int m = 2; m <= 9; ++m) {
                if (pixelsPerDecade < AllMinorRoom && m != 2 && m != 5)
                    continue;
                const double v = m * decade;
                if (v >= lo * (1 - 1e-12) && v <= hi * (1 + 1e-12))
                    t.minor.push_back(v);
            }
        } else if (!major && d >= first && pixelsPerDecade >= DecadeMinorRoom) {
            t.minor.push_back(decade);
        }
    }
    return t;
}

std::vector<QString> decadeTexts(std::span<const double> ticks)
{
    std::vector<QString> out;
    out.reserve(ticks.size());
    const bool plain = std::all_of(ticks.begin(), ticks.end(), [](double v) {
        const int e = decadeOf(v);
        return e >= PlainLow && e <= PlainHigh;
    });
    for (double v : ticks) {
        const int e = decadeOf(v);
        out.push_back(plain ? QString::number(v, 'f', std::max(0, -e)) : QStringLiteral("10") + superscript(e));
    }
    return out;
}

int nextDecadeStep(int step)
{
    const int power = step < 10 ? 1 : int(std::pow(10, std::floor(std::log10(step) + 1e-9)));
    const int m = step / power;
    return m < 2 ? 2 * power : m < 5 ? 5 * power : 10 * power;
}

} // namespace velograph::view
