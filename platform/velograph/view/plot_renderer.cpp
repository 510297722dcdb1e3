#include "plot_renderer.h"

#include "axis_item.h"
#include "color_resolution.h"
#include "curve_item.h"
#include "data_layers.h"
#include "direct_raster.h"
#include "fonts.h"
#include "frame_cache.h"
#include "limit_item.h"
#include "limit_names.h"
#include "marker_layer.h"
#include "outside_marks.h"
#include "picture_item.h"
#include "pixel_grid.h"
#include "shaped_texts.h"
#include "shown_text.h"

#include "velograph/model/verdict.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace velograph::view {

namespace {
using model::AxisId;
using model::ColourRole;

void drawText(QPainter& p, const FrameText& t)
{
    if (t.text.isEmpty())
        return;
    const FontMeasures m = ShapedTexts::shared().measures(t.font);
    ShapedTexts& texts = ShapedTexts::shared();
    p.save();
    p.translate(t.at);
    p.rotate(t.angle);
    texts.draw(p, QPointF(-texts.width(t.font, t.text) / 2, (m.ascent - m.descent) / 2), t.font, t.text);
    p.restore();
}
} // namespace

model::PlotArea PlotRenderer::layout(const model::Plot& plot, QSizeF size) const
{
    return layOutPlot(plot, size).area;
}

const MinMaxPyramid* PlotRenderer::pyramidFor(const std::shared_ptr<model::CurveData>& data)
{
    if (rendering_ == Rendering::Reference || !(data->uniformX() || data->xNeverFalls()) || data->pointCount() <= PyramidThreshold)
        return nullptr;
    CurveCache& c = pyramids_[data.get()];
    if (c.data.lock() != data || c.revision != data->revision() || c.pyramid.size() != data->pointCount()) {
        // Points only appended since the pyramid was made: it takes in the new blocks alone.
        const bool appended = c.data.lock() == data && c.storeRevision == data->storeRevision();
        c.data = data;
        c.revision = data->revision();
        c.storeRevision = data->storeRevision();
        if (appended)
            c.pyramid.extend(data->y(), data->blockExtents(), data->blockOrigin());
        else
            c.pyramid.build(data->y(), data->blockExtents(), data->blockOrigin());
    }
    return &c.pyramid;
}

const PlotRenderer::OutsideCache* PlotRenderer::outsideFor(const std::shared_ptr<model::Curve>& curve,
    const model::LimitList& plotLimits)
{
    // What the verdict depends on: the curve's points, and each active limit's points and offset.
    std::vector<std::uint64_t> key{curve->data().revision()};
    bool judged = false;
    const std::array<const model::LimitList*, 2> lists{&curve->limits(), &plotLimits};
    for (const model::LimitList* list : lists) {
        for (const auto& l : list->limits()) {
            if (!l->active())
                continue;
            judged = true;
            key.push_back(reinterpret_cast<std::uintptr_t>(l.get()));
            key.push_back(l->data().revision());
            double offset = l->offset();
            std::uint64_t bits;
            std::memcpy(&bits, &offset, sizeof bits);
            key.push_back(bits);
        }
    }
    if (!judged)
        return nullptr;
    OutsideCache& c = outside_[curve.get()];
    if (c.curve.lock() != curve || c.key != key) {
        c.curve = curve;
        c.key = std::move(key);
        model::markOutside(curve->data(), {&curve->limits(), &plotLimits}, c.flags);
        c.any = std::find(c.flags.begin(), c.flags.end(), std::uint8_t(1)) != c.flags.end();
    }
    return c.any ? &c : nullptr;
}

void PlotRenderer::prune()
{
    std::erase_if(pyramids_, [](const auto& e) { return e.second.data.expired(); });
    std::erase_if(outside_, [](const auto& e) { return e.second.curve.expired(); });
}

namespace {
QColor colourOf(const model::Plot& plot, ColourRole role, const QPalette& palette)
{
    return resolveColor(plot.colors().item(role).value(), palette);
}

// The parts of the frame drawn under the data: the background around the plot area, the area,
// and (after the pictures, when there are any) the grid.
struct FramePainter {
    const model::Plot& plot;
    const PlotLayout& layout;
    QRectF area;
    const ScaleMap& x;
    const ScaleMap& y;
    std::array<QColor, 5> colours;  // Background .. Texts

    QColor colour(ColourRole role) const { return colours[std::size_t(role)]; }

    // The background around the plot area, whose edges lie on device pixel boundaries as its
    // border does; returns the area so snapped.
    QRectF surround(QPainter& painter) const
    {
        const QSizeF size = layout.size;
        const QColor background = colour(ColourRole::Background);
        const QRectF box = PixelGrid(painter).snapped(area);
        const QRectF inner = box.intersected(QRectF(QPointF(0, 0), size));
        painter.fillRect(QRectF(0, 0, size.width(), inner.top()), background);
        painter.fillRect(QRectF(0, inner.bottom(), size.width(), size.height() - inner.bottom()), background);
        painter.fillRect(QRectF(0, inner.top(), inner.left(), inner.height()), background);
        painter.fillRect(QRectF(inner.right(), inner.top(), size.width() - inner.right(), inner.height()), background);
        return box;
    }

    void under(QPainter& painter, bool withPictures) const
    {
        // Each pixel filled once: the frame around the plot area, then the area.
        const QRectF box = surround(painter);

        const GridItem grid(layout.x.ticks, plot.axis(AxisId::X).grid(), layout.y.ticks, plot.axis(AxisId::Y).grid(),
            colour(ColourRole::Grid));
        const std::vector<model::Picture>& pictures = plot.pictures().pictures();
        if (!withPictures || pictures.empty()) {
            grid.drawOnArea(painter, x, y, area, colour(ColourRole::PlotArea));
            return;
        }
        // Pictures under everything else.
        painter.fillRect(box, colour(ColourRole::PlotArea));
        for (const model::Picture& pic : pictures)
            PictureItem(pic).draw(painter, x, y, area);
        grid.draw(painter, x, y, area);
    }

    // The border, and with `ticks` the axes' ticks as well, which touch the plot area's edge.
    void border(QPainter& painter, const std::vector<QLineF>& ticks = {}) const
    {
        const PixelGrid grid(painter);
        grid.fillBorder(painter, area, colour(ColourRole::Axes));
        grid.fillLines(painter, ticks, colour(ColourRole::Axes));
    }
    std::vector<QLineF> ticks() const
    {
        const QColor axes = colour(ColourRole::Axes);
        std::vector<QLineF> all = AxisItem(AxisSide::Bottom, layout.x, axes).ticks(x, y, area);
        const std::vector<QLineF> left = AxisItem(AxisSide::Left, layout.y, axes).ticks(x, y, area);
        all.insert(all.end(), left.begin(), left.end());
        if (layout.y1Shown) {
            const std::vector<QLineF> right = AxisItem(AxisSide::Right, layout.y1, axes).ticks(x, plot.scaleMap(AxisId::Y1), area);
            all.insert(all.end(), right.begin(), right.end());
        }
        return all;
    }

    // The parts drawn over the data: border, axes, titles and footnotes.
    void over(QPainter& painter) const
    {
        border(painter);
        const QColor axes = colour(ColourRole::Axes);
        AxisItem(AxisSide::Bottom, layout.x, axes).draw(painter, x, y, area);
        AxisItem(AxisSide::Left, layout.y, axes).draw(painter, x, y, area);
        if (layout.y1Shown)
            AxisItem(AxisSide::Right, layout.y1, axes).draw(painter, x, plot.scaleMap(AxisId::Y1), area);

        painter.save();
        painter.setPen(colour(ColourRole::Texts));
        for (const FrameText* title : {&layout.title, &layout.xTitle, &layout.yTitle, &layout.y1Title})
            drawText(painter, *title);
        for (const FrameText& foot : layout.footnotes)
            if (!foot.text.isEmpty())
                ShapedTexts::shared().draw(painter, foot.at, foot.font, foot.text);
        painter.restore();
    }
};

// Without pictures (which lie between the area and the grid) the whole frame is one picture,
// drawn anew only when something but the data changed; null while it is drawn part by part.
const FramePicture* framePicture(FrameCache& cache, bool caching, const RasterTarget& target, const model::Plot& plot,
    const FramePainter& frame)
{
    const QImage::Format format = caching && plot.pictures().pictures().empty() ? target.pictureFormat() : QImage::Format_Invalid;
    if (format == QImage::Format_Invalid) {
        cache.clear();
        return nullptr;
    }
    const double ratio = target.pixelRatio;
    const QSizeF size = frame.layout.size;
    const model::PlotArea& pa = frame.layout.area;
    FrameKey key;
    key.plot = &plot;
    key.revision = plot.frameRevision();
    key.devicePixels = QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    key.pixelRatio = ratio;
    key.format = format;
    for (std::size_t k = 0; k < key.colours.size(); ++k)
        key.colours[k] = frame.colours[k].rgba();
    for (int axis = 0; axis < 3; ++axis) {
        const model::ScaleMap m = plot.scaleMap(AxisId(axis));
        const std::array<double, 4> ends{m.v0(), m.v1(), m.p0(), m.p1()};
        std::copy(ends.begin(), ends.end(), key.maps.begin() + 4 * axis);
    }
    key.area = {pa.left, pa.top, pa.width, pa.height};
    return cache.picture(key, [&](FramePicture& fresh) {
        fresh.image.fill(frame.colour(ColourRole::Background));
        QPainter p(&fresh.image);
        frame.under(p, false);
        frame.over(p);
        fresh.ticks = frame.ticks();
    });
}

void copyFramePicture(QPainter& painter, const RasterTarget& target, const FramePicture& picture)
{
    const std::optional<DirectRaster> direct = target.direct(painter);
    if (!direct || !direct->copyRows(picture.image, picture.sourceRows)) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), picture.image);
        painter.restore();
    }
}
} // namespace

void PlotRenderer::paint(QPainter& painter, const model::Plot& plot, QSizeF size, const QPalette& palette,
    const Measurement& measurement)
{
    paint(painter, plot, layoutAroundPlotArea(plot, size), palette, measurement);
}

const PlotLayout& PlotRenderer::layoutAroundPlotArea(const model::Plot& plot, QSizeF size)
{
    // Kept while nothing but data changes, as the frame's picture is.
    const bool same = keptLayout_ && keptFor_ == &plot && keptRevision_ == plot.frameRevision()
        && keptLayout_->size == size && keptLayout_->area == plot.plotArea();
    if (!same) {
        keptLayout_ = layOutAround(plot, size, plot.plotArea(), &keptLabels_);
        keptFor_ = &plot;
        keptRevision_ = plot.frameRevision();
    }
    return *keptLayout_;
}

void PlotRenderer::paint(QPainter& painter, const model::Plot& plot, const PlotLayout& layout, const QPalette& palette,
    const Measurement& measurement)
{
    prune();
    const RasterTarget target = RasterTarget::of(painter, rendering_);
    // A plot area set on the plot since the layout was made has its own labels.
    const PlotLayout& l = layout.area == plot.plotArea() ? layout : layoutAroundPlotArea(plot, layout.size);
    // Each item clips to the plot area in place of the control's clip; an area that the labels of
    // a tiny control push past its edge is cut to the control, so that nothing lands outside it.
    const QRectF area = QRectF(l.area.left, l.area.top, std::max(1.0, l.area.width), std::max(1.0, l.area.height))
                            .intersected(QRectF(QPointF(0, 0), l.size));
    const ScaleMap x = plot.scaleMap(AxisId::X);
    const ScaleMap y = plot.scaleMap(AxisId::Y);
    const QColor plotColour = colourOf(plot, ColourRole::PlotArea, palette);
    const FramePainter frame{plot, l, area, x, y,
        {colourOf(plot, ColourRole::Background, palette), plotColour, colourOf(plot, ColourRole::Axes, palette),
            colourOf(plot, ColourRole::Grid, palette), colourOf(plot, ColourRole::Texts, palette)}};

    const FramePicture* picture = framePicture(frameCache_, frameCaching_, target, plot, frame);
    // A clip that covers the whole control changes nothing drawn, but takes the raster engine's
    // faster way for lines and rectangles (a third of the time for the border).
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), l.size), Qt::IntersectClip);
    if (picture)
        copyFramePicture(painter, target, *picture);
    else
        frame.under(painter, true);

    drawData(painter, target, plot, palette, x, y, area);

    const QColor outsideColour = colourOf(plot, ColourRole::Outside, palette);
    for (const auto& c : plot.curves().curves()) {
        if (!c->visible())
            continue;
        if (const OutsideCache* marks = outsideFor(c, plot.limits()))
            OutsideMarks(c->data(), marks->flags, outsideColour).draw(painter, x, y, area);
    }

    MarkerLayer(plot.markers(), palette, plotColour).draw(painter, x, y, area);

    // The frame over the data; from the picture, only the border and the ticks need drawing again,
    // as the rest lies clear of the plot area that the data is clipped to.
    if (picture)
        frame.border(painter, picture->ticks);
    else
        frame.over(painter);

    MeasureItem(measurement, colourOf(plot, ColourRole::Measure, palette), plotColour,
        fontFor(plot.texts().item(model::TextRole::FootLeft)))
        .draw(painter, x, y, area);
    // Qt's SVG generator ignores clipping: what ran past the plot area is covered by the frame
    // around it, drawn again over everything.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
        frame.surround(painter);
        frame.over(painter);
    }
    painter.restore();
}

void PlotRenderer::drawData(QPainter& painter, const RasterTarget& target, const model::Plot& plot,
    const QPalette& palette, const ScaleMap& x, const ScaleMap& y, QRectF area)
{
    QColor bandFill = colourOf(plot, ColourRole::BandFill, palette);
    bandFill.setAlpha(BandOpacity);
    // Limit names are placed together, after every line and fill, so that none covers another.
    LimitNames names(fontFor(plot.texts().item(model::TextRole::XSuffix)),
        colourOf(plot, ColourRole::PlotArea, palette));
    limitLines_.clear();
    for (const DataLayer& layer : dataLayers(plot)) {
        switch (layer.kind) {
        case DataLayer::Kind::Curve: {
            const model::Curve& c = *layer.curve;
            CurveItem curve(c.data(), resolveColor(c.data().color().value(), palette), pyramidFor(c.dataHandle()),
                antialiased_, target, scratch_);
            curve.draw(painter, x, y, area);
            break;
        }
        case DataLayer::Kind::Limit: {
            // A limit without a colour of its own takes its curve's.
            const model::ColorSetting& c = layer.limit->data().color();
            const std::uint32_t value = c.isSet() || !layer.curve ? c.value() : layer.curve->data().color().value();
            LimitItem(*layer.limit, resolveColor(value, palette), !c.isSet(), &names, antialiased_, target, scratch_.stroke,
                pyramidFor(layer.limit->dataHandle()), &limitLines_)
                .draw(painter, x, y, area);
            break;
        }
        case DataLayer::Kind::Band:
            BandItem(*layer.limit, *layer.lower, bandFill, antialiased_, target, bandCaching_ ? &bandPictures_ : nullptr,
                pyramidFor(layer.limit->dataHandle()), pyramidFor(layer.lower->dataHandle()), &limitLines_)
                .draw(painter, x, y, area);
            break;
        }
    }
    bandPictures_.endPaint();
    limitLines_.clear();
    names.draw(painter, x, y, area);
}

} // namespace velograph::view
