#include "axis_item.h"

#include "pixel_grid.h"
#include "shaped_texts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velograph::view {

AxisItem::AxisItem(AxisSide side, const AxisLabels& labels, QColor color) : side_(side), labels_(labels), color_(color) {}

std::vector<QLineF> AxisItem::ticks(const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    std::vector<QLineF> out;
    const ScaleMap& map = side_ == AxisSide::Bottom ? x : y;
    const bool left = side_ == AxisSide::Left;
    const double edge = side_ == AxisSide::Bottom ? area.bottom() : left ? area.left() : area.right();
    for (double v : labels_.ticks.major) {
        const double p = map.toPixel(v);
        if (!std::isfinite(p))
            continue;
        // From the plot area's edge through the one-pixel border, and TickLength beyond it.
        const double reach = 1.0 + TickLength;
        if (side_ == AxisSide::Bottom)
            out.emplace_back(QPointF(p, edge), QPointF(p, edge + reach));
        else
            out.emplace_back(QPointF(edge, p), QPointF(left ? edge - reach : edge + reach, p));
    }
    return out;
}

void AxisItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    painter.save();
    PixelGrid(painter).fillLines(painter, ticks(x, y, area), color_);
    painter.setPen(QPen(color_, 1.0));
    ShapedTexts& texts = ShapedTexts::shared();
    const FontMeasures metrics = texts.measures(labels_.font);
    const ScaleMap& map = side_ == AxisSide::Bottom ? x : y;
    const double lineHeight = metrics.lineSpacing;
    int mostLines = 0;
    std::size_t lineCount = labels_.offset.size();
    for (const QStringList& lines : labels_.labels) {
        mostLines = std::max(mostLines, int(lines.size()));
        lineCount += std::size_t(lines.size());
    }
    std::vector<PlacedText> placed;
    placed.reserve(lineCount);
    // The common part of offset labels, once at the axis's far end: under the labels' right end
    // on the X axis, over the top label on a Y axis.
    double offsetTop = side_ == AxisSide::Bottom ? area.bottom() + TickLength + LabelGap + lineHeight * mostLines
                                                 : area.top() - lineHeight * mostLines / 2 - OffsetGap - labels_.offsetHeight;
    for (const QString& l : labels_.offset) {
        const double w = texts.width(labels_.font, l);
        const double at = side_ == AxisSide::Bottom ? area.right() - w
            : side_ == AxisSide::Left              ? area.left() - TickLength - LabelGap - w
                                                   : area.right() + TickLength + LabelGap;
        placed.push_back({QPointF(at, offsetTop + metrics.ascent), &l});
        offsetTop += lineHeight;
    }
    for (std::size_t i = 0; i < labels_.ticks.major.size(); ++i) {
        const double p = map.toPixel(labels_.ticks.major[i]);
        if (!std::isfinite(p))
            continue;
        const QStringList& lines = labels_.labels[i];
        if (side_ == AxisSide::Bottom) {
            double top = area.bottom() + TickLength + LabelGap;
            for (const QString& l : lines) {
                const double w = texts.width(labels_.font, l);
                placed.push_back({QPointF(p - w / 2, top + metrics.ascent), &l});
                top += lineHeight;
            }
        } else {
            const bool left = side_ == AxisSide::Left;
            const double edge = left ? area.left() : area.right();
            double top = p - lineHeight * double(lines.size()) / 2;
            for (const QString& l : lines) {
                const double w = texts.width(labels_.font, l);
                const double at = left ? edge - TickLength - LabelGap - w : edge + TickLength + LabelGap;
                placed.push_back({QPointF(at, top + metrics.ascent), &l});
                top += lineHeight;
            }
        }
    }
    texts.draw(painter, labels_.font, placed);
    painter.restore();
}

GridItem::GridItem(const Ticks& x, int xMode, const Ticks& y, int yMode, QColor color)
    : x_(x), y_(y), xMode_(xMode), yMode_(yMode), color_(color)
{
}

GridItem::Lines GridItem::lines(const ScaleMap& x, const ScaleMap& y, QRectF area, const PixelGrid& grid) const
{
    Lines out;
    // Ticks come in order, so that lines on one device column (row) come one after another. A
    // grid that is not aligned to device pixels keeps every line.
    auto distinct = [&grid](int device, std::optional<int>& last) {
        if (!grid.aligned())
            return true;
        if (last == device)
            return false;
        last = device;
        return true;
    };
    auto vertical = [&](const std::vector<double>& values, std::vector<QLineF>& into) {
        std::optional<int> last;
        for (double v : values) {
            const double p = x.toPixel(v);
            if (p > area.left() && p < area.right() && distinct(grid.columnOf(p), last))
                into.emplace_back(QPointF(p, area.top()), QPointF(p, area.bottom()));
        }
    };
    auto horizontal = [&](const std::vector<double>& values, std::vector<QLineF>& into) {
        std::optional<int> last;
        for (double v : values) {
            const double p = y.toPixel(v);
            if (p > area.top() && p < area.bottom() && distinct(grid.rowOf(p), last))
                into.emplace_back(QPointF(area.left(), p), QPointF(area.right(), p));
        }
    };
    if (xMode_ >= 1)
        vertical(x_.major, out.upright);
    if (xMode_ >= 2)
        vertical(x_.minor, out.minor);
    if (yMode_ >= 1)
        horizontal(y_.major, out.level);
    if (yMode_ >= 2)
        horizontal(y_.minor, out.minor);
    return out;
}

void GridItem::drawLines(QPainter& painter, const std::vector<QLineF>& major, const std::vector<QLineF>& minor, QRectF area) const
{
    painter.save();
    const PixelGrid grid(painter);
    painter.setClipRect(grid.snapped(area));
    grid.fillDotted(painter, minor, color_);
    grid.fillLines(painter, major, color_);
    painter.restore();
}

void GridItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    Lines l = lines(x, y, area, PixelGrid(painter));
    l.upright.insert(l.upright.end(), l.level.begin(), l.level.end());
    drawLines(painter, l.upright, l.minor, area);
}

void GridItem::drawOnArea(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area, QColor areaColour) const
{
    const PixelGrid grid(painter);
    const QRectF box = grid.snapped(area);
    Lines l = lines(x, y, area, grid);
    // The vertical lines lie in every row of the area: filled with it, they cost nothing more.
    // Lines of one opaque colour light the same pixels in any order; the grid is cut to the
    // area, so the painter's own clip must leave all of it.
    if ((!painter.hasClipping() || painter.clipBoundingRect().contains(box))
        && grid.fillWithUprights(painter, area, areaColour, l.upright, color_)) {
        drawLines(painter, l.level, l.minor, area);
        return;
    }
    painter.fillRect(box, areaColour);
    l.upright.insert(l.upright.end(), l.level.begin(), l.level.end());
    drawLines(painter, l.upright, l.minor, area);
}

} // namespace velograph::view
