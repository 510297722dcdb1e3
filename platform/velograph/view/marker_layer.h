#pragma once
// Every marker of the plot with its arrow, drawn in three passes so that ten thousand cost one
// fill or copy each rather than a round of painter changes: the outlines of the arrows that need
// one, the markers (each a copy of one picture per colour and style, exact because markers sit
// on device pixel centres), then the arrows over all markers.

#include "drawable.h"

#include "velograph/model/marker_list.h"

#include <QColor>
#include <QPalette>

namespace velograph::view {

class MarkerLayer final : public Drawable {
public:
    // `palette` resolves the markers' system colours; `plotArea` is the colour they are drawn on,
    // against which a colour of little contrast gets the light outline.
    MarkerLayer(const model::MarkerList& markers, const QPalette& palette, QColor plotArea);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::MarkerList& markers_;
    const QPalette& palette_;
    QColor plotArea_;
};

} // namespace velograph::view
