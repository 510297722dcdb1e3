#pragma once
// An axis on the frame around the plot area: its line, ticks and labels; and the grid inside the
// area at the same ticks.

#include "axis_labels.h"
#include "drawable.h"
#include "pixel_grid.h"
#include "ticks.h"

#include <QColor>
#include <QLineF>

#include <vector>

namespace velograph::view {

// Tick length outside the plot area and the gap between ticks and labels, logical pixels.
inline constexpr double TickLength = 4.0;
inline constexpr double LabelGap = 2.0;
// Room between a vertical axis's offset and the label of its top tick.
inline constexpr double OffsetGap = 1.0;

class AxisItem final : public Drawable {
public:
    // For the right (Y1) axis, `y` of draw is the Y1 axis's scale map.
    AxisItem(AxisSide side, const AxisLabels& labels, QColor color);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;
    // The ticks alone, as draw() fills them on the device's pixel grid (see PixelGrid), each
    // from the plot area's edge through its border and TickLength beyond.
    std::vector<QLineF> ticks(const ScaleMap& x, const ScaleMap& y, QRectF area) const;

private:
    AxisSide side_;
    const AxisLabels& labels_;
    QColor color_;
};

class GridItem final : public Drawable {
public:
    // `xMode`, `yMode`: 0 none, 1 major lines, 2 major and minor.
    GridItem(const Ticks& x, int xMode, const Ticks& y, int yMode, QColor color);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;
    // Fills the plot area in `areaColour` and draws the grid over it.
    void drawOnArea(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area, QColor areaColour) const;

    struct Lines {
        std::vector<QLineF> upright;  // major, across the X axis
        std::vector<QLineF> level;    // major, across the Y axis
        std::vector<QLineF> minor;
    };
    // The lines drawn inside `area` on `grid`: of the ticks that fall on one device column (row),
    // only the first, as the others light the same pixels. However many ticks an axis has, no
    // kind of line outnumbers the area's device pixels across it.
    Lines lines(const ScaleMap& x, const ScaleMap& y, QRectF area, const PixelGrid& grid) const;

private:
    // Draws `major` and `minor` cut to the plot area.
    void drawLines(QPainter& painter, const std::vector<QLineF>& major, const std::vector<QLineF>& minor, QRectF area) const;

    const Ticks& x_;
    const Ticks& y_;
    int xMode_;
    int yMode_;
    QColor color_;
};

} // namespace velograph::view
