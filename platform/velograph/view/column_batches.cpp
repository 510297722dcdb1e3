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

} // namespace velograph::view
