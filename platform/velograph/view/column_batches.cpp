#include "column_batches.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace velograph::view {

void ColumnBatches::start(const std::optional<DirectRaster>& direct, QColor colour, double device)
{
    for (std::vector<QLineF>& batch : batches_)
        batch.clear();
    direct_ = direct ? &*direct : nullptr;
    device_ = device;
    wholeShift_.reset();
    if (direct) {
        int exponent = 0;
        const double mantissa = std::frexp(direct->scale(), &exponent);
        const QPointF shift = direct->shift();
        constexpr double Reach = double(1 << 24);
        if (mantissa == 0.5 && exponent >= 1 && exponent <= 11 && direct->scale() * device == 1.0
            && shift.x() == std::floor(shift.x()) && shift.y() == std::floor(shift.y()) && std::abs(shift.x()) < Reach
            && std::abs(shift.y()) < Reach)
            wholeShift_ = QPoint(int(shift.x()), int(shift.y()));
    }
    kept_.clear();
    solid_.clear();
    keeping_ = wholeShift_.has_value();
    colour_ = colour;
    for (int level = 1; level <= Levels; ++level)
        shades_[level] = qPremultiply(shadeAt(level).rgba64()).toArgb32();
}

void ColumnBatches::writeKept(const Kept& k) const
{
    for (int r = 0; r < k.count; ++r)
        direct_->blendRows(k.column, k.from[std::size_t(r)], k.to[std::size_t(r)], shades_[std::size_t(k.level[std::size_t(r)])]);
}

void ColumnBatches::writeAllKept()
{
    // Up to this many neighbouring columns are handed on together.
    constexpr std::size_t Across = 16;
    std::array<int, Across> first{};
    std::array<int, Across> end{};
    for (std::size_t i = 0; i < kept_.size();) {
        std::size_t j = i + 1;
        while (j < kept_.size() && j - i < Across && kept_[j].column == kept_[j - 1].column + 1)
            ++j;
        // Each column's longest solid run goes with its neighbours', its other runs (the rows
        // its ends cut through) one by one.
        for (std::size_t c = i; c < j; ++c) {
            const Kept& k = kept_[c];
            int across = -1;
            for (int r = 0; r < k.count; ++r) {
                const std::size_t at = std::size_t(r);
                if (k.level[at] == Levels && (across < 0 || k.to[at] - k.from[at] > k.to[std::size_t(across)] - k.from[std::size_t(across)]))
                    across = r;
            }
            first[c - i] = across < 0 ? 0 : k.from[std::size_t(across)];
            end[c - i] = across < 0 ? 0 : k.to[std::size_t(across)];
            if (across >= 0)
                solid_.push_back({k.column, first[c - i], end[c - i]});
            for (int r = 0; r < k.count; ++r) {
                if (r != across)
                    direct_->blendRows(k.column, k.from[std::size_t(r)], k.to[std::size_t(r)], shades_[std::size_t(k.level[std::size_t(r)])]);
            }
        }
        direct_->blendColumns(kept_[i].column, std::span<const int>(first.data(), j - i), std::span<const int>(end.data(), j - i),
            shades_[Levels]);
        i = j;
    }
    kept_.clear();
}

void ColumnBatches::ownColourRows(OwnColourRows& out) const
{
    out.rows.clear();
    // Kept columns come in order, no two the same: the pairs of neighbours.
    if (solid_.size() < 2)
        return;
    out.first = solid_.front().column;
    out.rows.assign(std::size_t(solid_.back().column - out.first), {0, 0});
    for (std::size_t k = 0; k + 1 < solid_.size(); ++k) {
        const Solid& a = solid_[k];
        const Solid& b = solid_[k + 1];
        if (b.column == a.column + 1)
            out.rows[std::size_t(a.column - out.first)] = {std::max(a.from, b.from), std::min(a.to, b.to)};
    }
}

void ColumnBatches::finish(QPainter& painter)
{
    if (direct_)
        writeAllKept();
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

} // namespace velograph::view
