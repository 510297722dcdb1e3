#include "shape_fill.h"

#include "line_ink.h"
#include "raster_target.h"

#include <QPainter>

namespace velograph::view {

ShapeFill::ShapeFill(QPainter& painter, const RasterTarget& target, QColor colour, bool antialiased, LineInk& ink)
    : painter_(painter), ink_(ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (antialiased && target.linesDirect())
        direct_ = target.direct(painter);
    if (direct_)
        ink.use(qPremultiply(colour.rgba()));
}

ShapeFill::~ShapeFill()
{
    painter_.setBrush(Qt::NoBrush);
}

void ShapeFill::fill(const QPolygonF& polygon) const
{
    if (direct_)
        direct_->fillPolygon(polygon.constData(), std::size_t(polygon.size()), ink_);
    else
        painter_.drawPolygon(polygon);
}

} // namespace velograph::view
