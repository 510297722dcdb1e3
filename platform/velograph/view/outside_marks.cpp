#include "outside_marks.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Diameter of the mark on a failing point, logical pixels.
constexpr double MarkSize = 4.0;
} // namespace

OutsideMarks::OutsideMarks(const model::CurveData& data, const std::vector<std::uint8_t>& outside, QColor color)
    : data_(data), outside_(outside), color_(color)
{
}

void OutsideMarks::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    const std::size_t n = std::min(outside_.size(), data_.pointCount());
    if (n == 0)
        return;
    // Only the points within the visible x range are visited when x is evenly spaced.
    std::size_t first = 0;
    std::size_t last = n;
    if (data_.uniformX() && data_.dx() != 0.0) {
        const double i1 = (x.toValue(area.left()) - data_.x0()) / data_.dx();
        const double i2 = (x.toValue(area.right()) - data_.x0()) / data_.dx();
        first = std::size_t(std::clamp(std::floor(std::min(i1, i2)) - 1, 0.0, double(n)));
        last = std::size_t(std::clamp(std::ceil(std::max(i1, i2)) + 2, 0.0, double(n)));
    }
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    const QRectF visible = area.adjusted(-MarkSize, -MarkSize, MarkSize, MarkSize);
    QPointF last_drawn(-1e9, -1e9);
    for (std::size_t i = first; i < last; ++i) {
        if (!outside_[i])
            continue;
        double vy = data_.y(i);
        // A point that is not a number fails too; it is marked at the plot's edge.
        if (!std::isfinite(vy))
            vy = vy > 0 ? y.toValue(area.top()) : y.toValue(area.bottom());
        const QPointF p(x.toPixel(data_.x(i)), y.toPixel(vy));
        if (!visible.contains(p))
            continue;
        // Marks on one pixel are drawn once: dense failing data costs pixels, not points.
        if (std::abs(p.x() - last_drawn.x()) < 1.0 && std::abs(p.y() - last_drawn.y()) < 1.0)
            continue;
        last_drawn = p;
        painter.drawEllipse(p, MarkSize / 2, MarkSize / 2);
    }
    painter.restore();
}

} // namespace velograph::view
