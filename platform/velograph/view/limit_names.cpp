#include "limit_names.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velograph::view {

namespace {
// Around the text, inside its box; boxes of two names may touch, never overlap.
constexpr double kMargin = 1.0;
// More names than a plot area has room for are left out unsought, which bounds the time a
// plot of thousands of named limits takes to place them.
constexpr std::size_t kMostNames = 200;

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
    std::size_t shown = 0;
    for (const Wanted& w : wanted_) {
        if (shown == kMostNames) {
            placed.emplace_back();
            continue;
        }
        const double width = metrics.horizontalAdvance(w.name);
        // Right-aligned at the line's end, on the allowed side, kept inside the plot area.
        const double left = std::clamp(std::min(w.end.x(), area.right() - 2.0) - width - 2.0, area.left() + 2.0, area.right());
        const double base = w.upper ? w.end.y() + metrics.ascent() + 2.0 : w.end.y() - metrics.descent() - 2.0;
        const double top = std::clamp(base, area.top() + metrics.ascent(), area.bottom() - metrics.descent())
            - metrics.ascent() - kMargin;
        const QRectF wanted(left - kMargin, top, width + 2 * kMargin, metrics.height() + 2 * kMargin);
        // The nearest free place is the wanted one or one just above or below a name in the way;
        // on a tie, the one away from the line.
        std::vector<double> tops{wanted.top()};
        for (const std::optional<QRectF>& other : placed) {
            if (other && other->left() < wanted.right() && wanted.left() < other->right()) {
                tops.push_back(other->bottom());
                tops.push_back(other->top() - wanted.height());
            }
        }
        const double away = w.upper ? 1.0 : -1.0;
        const auto cost = [&](double t) { return std::pair(std::abs(t - wanted.top()), (t - wanted.top()) * away < 0); };
        std::sort(tops.begin(), tops.end(), [&](double a, double b) { return cost(a) < cost(b); });
        std::optional<QRectF> found;
        for (const double t : tops) {
            const QRectF box = wanted.translated(0, t - wanted.top());
            if (box.top() >= area.top() - kMargin && box.bottom() <= area.bottom() + kMargin && !meetsAny(box, placed)) {
                found = box;
                ++shown;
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
