#pragma once
// The measuring line from where the drag began to the pointer, with its readout beside the
// pointer on a box that keeps it readable over a map.

#include "drawable.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

namespace velograph::view {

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
