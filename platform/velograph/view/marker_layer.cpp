#include "marker_layer.h"

#include "color_resolution.h"
#include "marker_item.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace velograph::view {

namespace {

// The markers of one colour and style: one picture, its places, and the arrows' polygons.
struct Group {
    std::uint32_t value = 0;
    model::MarkerStyle style = model::MarkerStyle::None;
    QColor color;
    bool outline = false;
    std::vector<QPointF> places;
    std::vector<QPolygonF> arrows;
};

// Each polygon filled on its own: one path of thousands costs the rasterizer far more than its
// edges (82 ms against 24 for 10,000 arrows), and a few dozen together gain nothing.
void fillPolygons(QPainter& painter, const std::vector<QPolygonF>& polygons, const QColor& color)
{
    painter.setBrush(color);
    for (const QPolygonF& polygon : polygons)
        painter.drawPolygon(polygon, Qt::WindingFill);
}

// The marker drawn once, outline and all, centred on the middle pixel of an odd-sized picture.
QImage markerPicture(const Group& g, double ratio, int& side)
{
    side = int(std::ceil((MarkerSize + 2 * OutlineWidth + 2) * ratio)) | 1;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(side / 2.0 / ratio, side / 2.0 / ratio);
    bool filled = false;
    const QPainterPath shape = markerPath(g.style, c, filled);
    if (g.outline) {
        QPen light(OutlineColor, 1.0 + 2 * OutlineWidth);
        light.setJoinStyle(Qt::MiterJoin);
        p.setPen(light);
        p.setBrush(filled ? QBrush(OutlineColor) : Qt::NoBrush);
        p.drawPath(shape);
    }
    p.setPen(filled ? QPen(Qt::NoPen) : QPen(g.color, 1.0));
    p.setBrush(filled ? QBrush(g.color) : Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

} // namespace

MarkerLayer::MarkerLayer(const model::MarkerList& markers, const QPalette& palette, QColor plotArea)
    : markers_(markers), palette_(palette), plotArea_(plotArea)
{
}

void MarkerLayer::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    if (markers_.count() == 0)
        return;
    const double ratio = pixelRatioOf(painter);
    const QRectF box = safeBox(area);
    std::vector<Group> groups;
    std::unordered_map<std::uint64_t, std::size_t> groupOf;
    std::vector<QPolygonF> outlines;
    for (const auto& m : markers_.markers()) {
        const QPointF exact(x.toPixel(m->x()), y.toPixel(m->y()));
        if (!std::isfinite(exact.x()) || !std::isfinite(exact.y()) || !box.contains(exact))
            continue;
        const std::uint32_t value = m->color().value();
        // Groups in the order of their first marker; found by key, so that markers of many
        // colours cost no search through all groups.
        const auto [slot, added] = groupOf.try_emplace(std::uint64_t(value) << 8 | std::uint8_t(m->style()), groups.size());
        if (added) {
            Group fresh{value, m->style(), resolveColor(value, palette_), false, {}, {}};
            fresh.outline = needsOutline(fresh.color, plotArea_);
            groups.push_back(std::move(fresh));
        }
        Group* g = &groups[slot->second];
        const QPointF at = pixelCentre(exact, ratio);
        g->places.push_back(at);
        QPolygonF arrow = arrowShape(m->arrow(), at, markerRadius(m->style()), x, y);
        if (arrow.isEmpty())
            continue;
        if (g->outline)
            outlines.push_back(grown(arrow, OutlineWidth));
        g->arrows.push_back(std::move(arrow));
    }

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // The arrows' outlines under the markers, which then cover where an arrow leaves its rim.
    fillPolygons(painter, outlines, OutlineColor);
    for (const Group& g : groups) {
        if (g.style == model::MarkerStyle::None)
            continue;
        int side = 0;
        const QImage picture = markerPicture(g, ratio, side);
        const QPointF corner(side / 2.0 / ratio, side / 2.0 / ratio);
        for (const QPointF& at : g.places)
            painter.drawImage(at - corner, picture);
    }
    for (const Group& g : groups)
        fillPolygons(painter, g.arrows, g.color);
    painter.restore();
}

} // namespace velograph::view
