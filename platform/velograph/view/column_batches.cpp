#include "column_batches.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace velograph::view {

void ColumnBatches::start(const std::optional<DirectRaster>& direct, QColor colour)
{
    for (std::vector<QLineF>& batch : batches_)
        batch.clear();
    direct_ = direct ? &*direct : nullptr;
    colour_ = colour;
    for (int level = 1; level <= Levels; ++level)
        shades_[level] = qPremultiply(shadeAt(level).rgba64()).toArgb32();
}

void ColumnBatches::add(const QRectF& r, double share, double device)
{
    // floor(v + 0.5) in place of round: an instruction, not a call, for every column.
    const int level = int(std::floor(std::clamp(share, 0.0, 1.0) * Levels + 0.5));
    if (level <= 0 || r.height() <= 0)
        return;
    const double first = std::floor(r.left() / device + 0.5);
    const double last = std::max(first + 1.0, std::floor(r.right() / device + 0.5));
    for (double c = first; c < last; c += 1.0) {
        const double x = (c + 0.5) * device;
        if (direct_)
            direct_->blendColumn(x, r.top(), r.bottom(), shades_[level]);
        else
            batches_[level].emplace_back(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

void ColumnBatches::finish(QPainter& painter)
{
    for (int level = 1; level <= Levels; ++level) {
        if (batches_[level].empty())
            continue;
        QPen pen(shadeAt(level), 1.0);
        pen.setCosmetic(true);  // one device pixel wide at any scale
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLines(batches_[level].data(), int(batches_[level].size()));
    }
}

QColor ColumnBatches::shadeAt(int level) const
{
    QColor c = colour_;
    c.setAlphaF(colour_.alphaF() * level / Levels);
    return c;
}

void addColumn(ColumnBatches& batches, const QRectF& bar, double device, double coverage)
{
    const double top = bar.top() / device;
    const double bottom = bar.bottom() / device;
    auto rows = [&](double from, double to, double share) {
        if (to > from)
            batches.add(QRectF(bar.left(), from * device, bar.width(), (to - from) * device), share, device);
    };
    if (coverage < 0.0) {
        rows(std::round(top), std::max(std::round(top) + 1.0, std::round(bottom)), 1.0);
        return;
    }
    const double firstFull = std::ceil(top);
    const double lastFull = std::floor(bottom);
    if (firstFull > lastFull) {
        rows(std::floor(top), std::floor(top) + 1.0, coverage * (bottom - top));
        return;
    }
    rows(std::floor(top), firstFull, coverage * (firstFull - top));
    rows(firstFull, lastFull, coverage);
    rows(lastFull, lastFull + 1.0, coverage * (bottom - lastFull));
}

} // namespace velograph::view
