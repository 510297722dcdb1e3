#include "limit_names.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Around the text, inside its box; boxes of two names may touch, never overlap.
constexpr double kMargin = 1.0;

bool meetsAny(const QRectF& box, const std::vector<std::optional<QRectF>>& placed)
{
    return std::any_of(placed.begin(), placed.end(),
        [&](const std::optional<QRectF>& other) { return other && other->intersects(box); });
}
} // namespace

LimitNames::LimitNames(QFont font, QColor plotColour) : font_(std::move(font)), plotColour_(plotColour) {}

void LimitNames::add(const QString& name, QPointF end, bool upper, QColor color)
{
    wanted_.push_back({name, end, upper, color});
}

std::vector<std::optional<QRectF>> LimitNames::place(QRectF area) const
{
    const QFontMetricsF metrics(font_);
    std::vector<std::optional<QRectF>> placed;
    placed.reserve(wanted_.size());
    for (const Wanted& w : wanted_) {
        const double width = metrics.horizontalAdvance(w.name);
        // Right-aligned at the line's end, on the allowed side, kept inside the plot area.
        const double left = std::clamp(std::min(w.end.x(), area.right() - 2.0) - width - 2.0, area.left() + 2.0, area.right());
        const double base = w.upper ? w.end.y() + metrics.ascent() + 2.0 : w.end.y() - metrics.descent() - 2.0;
        const double top = std::clamp(base, area.top() + metrics.ascent(), area.bottom() - metrics.descent())
            - metrics.ascent() - kMargin;
        const QRectF wanted(left - kMargin, top, width + 2 * kMargin, metrics.height() + 2 * kMargin);
        // The nearest free place a whole pixel at a time, first away from the line.
        const double away = w.upper ? 1.0 : -1.0;
        std::optional<QRectF> found;
        const int reach = static_cast<int>(std::ceil(area.height()));
        for (int step = 0; step <= reach && !found; ++step) {
            for (const double sign : {away, -away}) {
                const QRectF box = wanted.translated(0, sign * step);
                const bool inside = box.top() >= area.top() - kMargin && box.bottom() <= area.bottom() + kMargin;
                if (inside && !meetsAny(box, placed)) {
                    found = box;
                    break;
                }
                if (step == 0)
                    break;
            }
        }
        placed.push_back(found);
    }
    return placed;
}

void LimitNames::draw(QPainter& painter, const ScaleMap&, const ScaleMap&, QRectF area) const
{
    if (wanted_.empty())
        return;
    const std::vector<std::optional<QRectF>> boxes = place(area);
    const QFontMetricsF metrics(font_);
    painter.save();
    painter.setClipRect(area);
    painter.setFont(font_);
    for (std::size_t i = 0; i < wanted_.size(); ++i) {
        if (!boxes[i])
            continue;
        const QRectF& box = *boxes[i];
        painter.fillRect(box, plotColour_);
        painter.setPen(wanted_[i].color);
        painter.drawText(QPointF(box.left() + kMargin, box.top() + kMargin + metrics.ascent()), wanted_[i].name);
    }
    painter.restore();
}

} // namespace velograph::view
