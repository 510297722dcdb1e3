#include "tick_label.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

QString tickValueText(double value, double step)
{
    if (!std::isfinite(value))
        return {};
    if (std::abs(value) < std::abs(step) * 1e-9)
        value = 0.0;
    const double magnitude = std::max(std::abs(value), std::abs(step));
    // Very large or very small numbers read better with an exponent.
    if (magnitude >= 1e9 || (step > 0.0 && step < 1e-6)) {
        const int digits = step > 0.0 && value != 0.0
            ? std::clamp(int(std::floor(std::log10(std::abs(value)))
                             - int(std::floor(std::log10(step)))) + 1, 1, 15)
            : 1;
        return QString::number(value, 'g', digits);
    }
    const int decimals = step > 0.0 ? std::clamp(-int(std::floor(std::log10(step) + 1e-9)), 0, 15) : 0;
    return QString::number(value, 'f', decimals);
}

QStringList tickLabelLines(const QString& format, const QString& valueText, const QString& suffix)
{
    QStringList lines;
    for (const QString& part : format.split(QStringLiteral("\\n"))) {
        QString line;
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] == u'%' && i + 1 < part.size() && (part[i + 1] == u'x' || part[i + 1] == u'X')) {
                line += part[i + 1] == u'x' ? valueText : suffix;
                ++i;
            } else {
                line += part[i];
            }
        }
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace velograph::view
