#pragma once
// A marker in one of its styles, with its arrow drawn over it. A marker whose colour has little
// contrast with the plot area gets a thin light outline, so that pure blue on black still shows.

#include "drawable.h"

#include "velograph/model/marker.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>

namespace velograph::view {

// Marker size, logical pixels: the width of a style's shape, and of the dot of style 1.
inline constexpr double MarkerSize = 7.0;
inline constexpr double DotSize = 3.0;
// Arrow pen width, and the head's share of the arrow with its bounds, logical pixels.
inline constexpr double ArrowPen = 1.5;
inline constexpr double ArrowHeadShare = 0.4;
inline constexpr double ArrowHeadMin = 3.0;
inline constexpr double ArrowHeadMax = 8.0;
// Half the width of the head's base, as a share of the head's length.
inline constexpr double ArrowHeadHalfWidth = 0.45;

// An arrow on screen: its shaft and, unless it is a plain line, the head's triangle with the
// tip first. Both start at the rim of the marker the arrow belongs to: inside it the arrow would
// vanish in the marker's own colour, and an inward head touches the rim instead.
struct ArrowShape {
    QLineF shaft;       // from the rim (or the head's base) towards the far end
    QPolygonF head;     // tip, then the two corners of the base; empty for a plain line
    bool visible = false;
};

// Where the arrow of a marker at `at` (pixels) goes: its angle in data space turned into a screen
// direction through both scales (y up), its length in data units of X, measured from the
// marker's centre; `rim` is how far the marker's shape reaches from its centre, in pixels.
ArrowShape arrowShape(const model::Arrow& arrow, QPointF at, double rim, const ScaleMap& x, const ScaleMap& y);

// How far a marker of that style reaches from its centre, logical pixels.
double markerRadius(model::MarkerStyle style);

class MarkerItem final : public Drawable {
public:
    // `plotArea` is the colour the marker is drawn on; with little contrast to it the marker
    // gets its outline.
    MarkerItem(const model::Marker& marker, QColor color, QColor plotArea);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::Marker& marker_;
    QColor color_;
    QColor plotArea_;
};

} // namespace velograph::view
