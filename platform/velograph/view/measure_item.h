#pragma once
// The measuring line from where the drag began to the pointer, with its readout beside the
// pointer on a box that keeps it readable over a map.

#include "drawable.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

namespace velograph::model {
class Plot;
}

namespace velograph::view {

// The readout a measurement from `from` to `to` (data units) shows unless a program words it:
// Δx and Δy in the axes' units, and the distance while the bitmap mode gives both axes one scale.
QString defaultReadout(const model::Plot& plot, QPointF from, QPointF to);

struct Measurement {
    QPointF from;   // data units
    QPointF to;     // data units
    QString text;   // the readout, as the handler worded it
    bool shown = false;
};

class MeasureItem final : public Drawable {
public:
    MeasureItem(const Measurement& m, QColor color, QColor box, QFont font);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const Measurement& m_;
    QColor color_;
    QColor box_;
    QFont font_;
};

} // namespace velograph::view
