#include "plot_renderer.h"

#include "axis_item.h"
#include "color_resolution.h"
#include "curve_item.h"
#include "direct_raster.h"
#include "fonts.h"
#include "frame_cache.h"
#include "limit_item.h"
#include "marker_layer.h"
#include "outside_marks.h"
#include "picture_item.h"
#include "pixel_grid.h"
#include "shaped_texts.h"
#include "shown_text.h"

#include "velograph/model/verdict.h"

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

// Text list indices.
enum Text : std::size_t { Title = 0, XTitle = 1, YTitle = 2, Y1Title = 3, XSuffix = 4, XUnit = 7, FootLeft = 10 };
// Colour list indices.
enum Colour : std::size_t { Background = 0, PlotArea = 1, Axes = 2, Grid = 3, Texts = 4, Band = 5, Measure = 6, Outside = 7 };
// Opacity of the tolerance band's fill.
constexpr int BandOpacity = 96;
// Curves, limits and bands are drawn antialiased.
constexpr bool Antialiased = true;
// Space between the frame's parts, logical pixels.
constexpr double Gap = 4.0;

QString qs(const std::string& s)
{
    return shownText(s);
}

// A text as drawn: empty when hidden or empty.
QString shown(const model::Plot& plot, std::size_t index)
{
    const model::TextItem& item = plot.texts().item(index);
    return item.visible() ? qs(item.text()) : QString();
}

// An axis title with its unit in brackets.
QString axisTitle(const model::Plot& plot, int axis)
{
    QString title = shown(plot, XTitle + std::size_t(axis));
    const QString unit = shown(plot, XUnit + std::size_t(axis));
    if (!unit.isEmpty())
        title = title.isEmpty() ? QStringLiteral("[%1]").arg(unit) : QStringLiteral("%1 [%2]").arg(title, unit);
    return title;
}

FontMeasures measuresOf(const QFont& font)
{
    return ShapedTexts::shared().measures(font);
}

double textHeight(const QString& text, const QFont& font)
{
    return text.isEmpty() ? 0.0 : measuresOf(font).height;
}

struct Frame {
    AxisLabels x, y, y1;
    bool y1Shown = false;
};

// The frame's labels for a plot area of `width` × `height`; from `kept` where it has them.
Frame frameFor(const model::Plot& plot, double width, double height, KeptAxisLabels* kept = nullptr)
{
    Frame f;
    auto labels = [&](AxisId id, AxisSide side, double pixels) {
        // The mapped range: an axis with equal ends still shows the ticks around its value.
        const model::ScaleMap m = plot.scaleMap(id);
        const int k = int(id);
        const model::TextItem& suffix = plot.texts().item(XSuffix + std::size_t(k));
        const QString format = qs(plot.axis(id).format());
        const QString suffixText = suffix.visible() ? qs(suffix.text()) : QString();
        return kept ? kept->labels(k, m.v0(), m.v1(), pixels, side, format, suffixText, fontFor(suffix))
                    : axisLabels(m.v0(), m.v1(), pixels, side, format, suffixText, fontFor(suffix));
    };
    f.x = labels(AxisId::X, AxisSide::Bottom, width);
    f.y = labels(AxisId::Y, AxisSide::Left, height);
    f.y1Shown = plot.y1Used();
    if (f.y1Shown)
        f.y1 = labels(AxisId::Y1, AxisSide::Right, height);
    return f;
}

model::PlotArea areaFor(const model::Plot& plot, QSizeF size, const Frame& f)
{
    const model::TextList& t = plot.texts();
    const double title = textHeight(shown(plot, Title), fontFor(t.item(Title)));
    double foot = 0;
    for (std::size_t i = FootLeft; i < FootLeft + 3; ++i)
        foot = std::max(foot, textHeight(shown(plot, i), fontFor(t.item(i))));
    const double xTitle = textHeight(axisTitle(plot, 0), fontFor(t.item(XTitle)));
    const double yTitle = textHeight(axisTitle(plot, 1), fontFor(t.item(YTitle)));
    const double y1Title = f.y1Shown ? textHeight(axisTitle(plot, 2), fontFor(t.item(Y1Title))) : 0.0;

    // A vertical axis's offset sits over the half of its top label that rises above the area.
    auto offsetRoom = [](const AxisLabels& l) { return l.offset.isEmpty() ? 0.0 : Gap + l.offsetHeight * 1.5 + OffsetGap; };
    const double top = std::max({Gap + (title > 0 ? title + Gap : measuresOf(f.y.font).height / 2),
        offsetRoom(f.y), f.y1Shown ? offsetRoom(f.y1) : 0.0});
    const double bottom = TickLength + LabelGap + f.x.extent + Gap + (xTitle > 0 ? xTitle + Gap : 0) + (foot > 0 ? foot + Gap : 0);
    const double left = Gap + (yTitle > 0 ? yTitle + Gap : 0) + f.y.extent + LabelGap + TickLength;
    // Without Y1 the right margin leaves room for half of the last X label.
    const double right = f.y1Shown ? Gap + (y1Title > 0 ? y1Title + Gap : 0) + f.y1.extent + LabelGap + TickLength
                                   : Gap + ShapedTexts::shared().width(f.x.font, QStringLiteral("00000")) / 2;
    model::PlotArea a;
    a.left = std::round(left);
    a.top = std::round(top);
    a.width = std::max(1.0, std::round(size.width() - right) - a.left);
    a.height = std::max(1.0, std::round(size.height() - bottom) - a.top);
    return a;
}

void drawText(QPainter& p, const QString& text, const QFont& font, QPointF centre, double angle)
{
    if (text.isEmpty())
        return;
    const FontMeasures m = measuresOf(font);
    ShapedTexts& texts = ShapedTexts::shared();
    p.save();
    p.translate(centre);
    p.rotate(angle);
    texts.draw(p, QPointF(-texts.width(font, text) / 2, (m.ascent - m.descent) / 2), font, text);
    p.restore();
}

// Where a curve, limit or band goes among the others: by level, then in creation order; a band
// goes under the limit whose place it shares.
struct Layered {
    int level;
    std::uint64_t order;
    bool band;
    std::unique_ptr<Drawable> item;
};
} // namespace

model::PlotArea PlotRenderer::layout(const model::Plot& plot, QSizeF size) const
{
    // Labels are chosen for the area a first estimate gives; their sizes then fix the area.
    const Frame first = frameFor(plot, std::max(1.0, size.width() - 80), std::max(1.0, size.height() - 60));
    const model::PlotArea estimate = areaFor(plot, size, first);
    return areaFor(plot, size, frameFor(plot, estimate.width, estimate.height));
}

const MinMaxPyramid* PlotRenderer::pyramidFor(const std::shared_ptr<model::CurveData>& data)
{
    if (rendering_ == Rendering::Reference || !(data->uniformX() || data->xNeverFalls()) || data->pointCount() <= PyramidThreshold)
        return nullptr;
    CurveCache& c = pyramids_[data.get()];
    if (c.data.lock() != data || c.revision != data->revision() || c.pyramid.size() != data->pointCount()) {
        c.data = data;
        c.revision = data->revision();
        c.pyramid.build(data->y(), data->blockExtents());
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
// The parts of the frame drawn under the data: the background around the plot area, the area,
// and (after the pictures, when there are any) the grid.
struct FramePainter {
    const model::Plot& plot;
    QSizeF size;
    QRectF area;
    const ScaleMap& x;
    const ScaleMap& y;
    std::array<QColor, 5> colours;  // Background .. Texts

    void under(QPainter& painter, const Frame& frame, bool withPictures) const
    {
        // Each pixel filled once: the frame around the plot area, then the area, whose edges lie
        // on device pixel boundaries as its border does.
        const QColor background = colours[Background];
        const QRectF box = PixelGrid(painter).snapped(area);
        const QRectF inner = box.intersected(QRectF(QPointF(0, 0), size));
        painter.fillRect(QRectF(0, 0, size.width(), inner.top()), background);
        painter.fillRect(QRectF(0, inner.bottom(), size.width(), size.height() - inner.bottom()), background);
        painter.fillRect(QRectF(0, inner.top(), inner.left(), inner.height()), background);
        painter.fillRect(QRectF(inner.right(), inner.top(), size.width() - inner.right(), inner.height()), background);

        const GridItem grid(frame.x.ticks, plot.axis(AxisId::X).grid(), frame.y.ticks, plot.axis(AxisId::Y).grid(), colours[Grid]);
        const std::vector<model::Picture>& pictures = plot.pictures().pictures();
        if (!withPictures || pictures.empty()) {
            grid.drawOnArea(painter, x, y, area, colours[PlotArea]);
            return;
        }
        // Pictures under everything else.
        painter.fillRect(box, colours[PlotArea]);
        for (const model::Picture& pic : pictures)
            if (const auto* image = static_cast<const QImage*>(pic.image.get()))
                PictureItem(pic, *image).draw(painter, x, y, area);
        grid.draw(painter, x, y, area);
    }

    // The border, and with `ticks` the axes' ticks as well, which touch the plot area's edge.
    void border(QPainter& painter, const std::vector<QLineF>& ticks = {}) const
    {
        const PixelGrid grid(painter);
        grid.fillBorder(painter, area, colours[Axes]);
        grid.fillLines(painter, ticks, colours[Axes]);
    }
    std::vector<QLineF> ticks(const Frame& frame) const
    {
        const QColor axes = colours[Axes];
        std::vector<QLineF> all = AxisItem(AxisSide::Bottom, frame.x, axes).ticks(x, y, area);
        const std::vector<QLineF> left = AxisItem(AxisSide::Left, frame.y, axes).ticks(x, y, area);
        all.insert(all.end(), left.begin(), left.end());
        if (frame.y1Shown) {
            const std::vector<QLineF> right = AxisItem(AxisSide::Right, frame.y1, axes).ticks(x, plot.scaleMap(AxisId::Y1), area);
            all.insert(all.end(), right.begin(), right.end());
        }
        return all;
    }

    // The parts drawn over the data: border, axes, titles and footnotes.
    void over(QPainter& painter, const Frame& frame) const
    {
        border(painter);
        const QColor axes = colours[Axes];
        AxisItem(AxisSide::Bottom, frame.x, axes).draw(painter, x, y, area);
        AxisItem(AxisSide::Left, frame.y, axes).draw(painter, x, y, area);
        if (frame.y1Shown)
            AxisItem(AxisSide::Right, frame.y1, axes).draw(painter, x, plot.scaleMap(AxisId::Y1), area);

        painter.save();
        painter.setPen(colours[Texts]);
        const model::TextList& t = plot.texts();
        const QFont titleFont = fontFor(t.item(Title));
        drawText(painter, shown(plot, Title), titleFont,
            QPointF(area.center().x(), Gap + measuresOf(titleFont).height / 2), 0);
        const QFont xFont = fontFor(t.item(XTitle));
        const double xTitleTop = area.bottom() + TickLength + LabelGap + frame.x.extent + Gap;
        drawText(painter, axisTitle(plot, 0), xFont, QPointF(area.center().x(), xTitleTop + measuresOf(xFont).height / 2), 0);
        const QFont yFont = fontFor(t.item(YTitle));
        drawText(painter, axisTitle(plot, 1), yFont, QPointF(Gap + measuresOf(yFont).height / 2, area.center().y()), -90);
        if (frame.y1Shown) {
            const QFont y1Font = fontFor(t.item(Y1Title));
            drawText(painter, axisTitle(plot, 2), y1Font,
                QPointF(size.width() - Gap - measuresOf(y1Font).height / 2, area.center().y()), 90);
        }
        for (int k = 0; k < 3; ++k) {
            const QString text = shown(plot, FootLeft + std::size_t(k));
            if (text.isEmpty())
                continue;
            const QFont f = fontFor(t.item(FootLeft + std::size_t(k)));
            const double base = size.height() - Gap - measuresOf(f).descent;
            const double w = ShapedTexts::shared().width(f, text);
            const double left = k == 0 ? Gap : k == 1 ? (size.width() - w) / 2 : size.width() - Gap - w;
            ShapedTexts::shared().draw(painter, QPointF(left, base), f, text);
        }
        painter.restore();
    }
};

} // namespace

void PlotRenderer::paint(QPainter& painter, const model::Plot& plot, QSizeF size, const QPalette& palette,
    const Measurement& measurement)
{
    prune();
    const RasterTarget target = RasterTarget::of(painter, rendering_);
    auto colour = [&](std::size_t index) { return resolveColor(plot.colors().item(index).value(), palette); };
    const model::PlotArea pa = plot.plotArea();
    const QRectF area(pa.left, pa.top, std::max(1.0, pa.width), std::max(1.0, pa.height));
    const ScaleMap x = plot.scaleMap(AxisId::X);
    const ScaleMap y = plot.scaleMap(AxisId::Y);
    const QColor plotColour = colour(PlotArea);
    const FramePainter framePainter{plot, size, area, x, y,
        {colour(Background), plotColour, colour(Axes), colour(Grid), colour(Texts)}};

    // Without pictures (which lie between the area and the grid) the whole frame is one picture,
    // drawn anew only when something but the data changed.
    const QImage::Format format = frameCaching_ && plot.pictures().pictures().empty() ? target.pictureFormat() : QImage::Format_Invalid;
    const FramePicture* picture = nullptr;
    if (format != QImage::Format_Invalid) {
        const double ratio = target.pixelRatio;
        FrameKey key;
        key.plot = &plot;
        key.revision = plot.frameRevision();
        key.devicePixels = QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
        key.pixelRatio = ratio;
        key.format = format;
        for (std::size_t k = 0; k < key.colours.size(); ++k)
            key.colours[k] = framePainter.colours[k].rgba();
        for (int axis = 0; axis < 3; ++axis) {
            const model::ScaleMap m = plot.scaleMap(AxisId(axis));
            const std::array<double, 4> ends{m.v0(), m.v1(), m.p0(), m.p1()};
            std::copy(ends.begin(), ends.end(), key.maps.begin() + 4 * axis);
        }
        key.area = {pa.left, pa.top, pa.width, pa.height};
        picture = frameCache_.picture(key, [&](FramePicture& fresh) {
            fresh.image.fill(framePainter.colours[Background]);
            QPainter p(&fresh.image);
            const Frame frame = frameFor(plot, area.width(), area.height(), &keptLabels_);
            framePainter.under(p, frame, false);
            framePainter.over(p, frame);
            fresh.ticks = framePainter.ticks(frame);
        });
    } else {
        frameCache_.clear();
    }
    const bool cached = picture != nullptr;
    // A clip that covers the whole control changes nothing drawn, but takes the raster engine's
    // faster way for lines and rectangles (a third of the time for the border).
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    if (cached) {
        const std::optional<DirectRaster> direct = target.direct(painter);
        if (!direct || !direct->copyRows(picture->image, picture->sourceRows)) {
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPointF(0, 0), picture->image);
            painter.restore();
        }
    }
    const Frame frame = cached ? Frame{} : frameFor(plot, area.width(), area.height(), &keptLabels_);
    if (!cached)
        framePainter.under(painter, frame, true);

    // Curves, limits and tolerance bands, by level.
    std::vector<Layered> layers;
    QColor bandFill = colour(Band);
    bandFill.setAlpha(BandOpacity);
    // A band between a list's first active upper and lower limits, at the upper limit's level,
    // just under the earlier of the two so that both limit lines stay crisp over its fill.
    auto addBand = [&](const model::LimitList& list) {
        if (!plot.mainSwitch().on())
            return;
        const model::Limit* upper = nullptr;
        const model::Limit* lower = nullptr;
        for (const auto& l : list.limits()) {
            if (!l->active())
                continue;
            if (l->kind() == model::LimitKind::Upper && !upper)
                upper = l.get();
            if (l->kind() == model::LimitKind::Lower && !lower)
                lower = l.get();
        }
        if (upper && lower)
            layers.push_back({upper->data().level(), std::min(upper->data().order(), lower->data().order()), true,
                std::make_unique<BandItem>(*upper, *lower, bandFill, Antialiased, target,
                    bandCaching_ ? &bandPictures_ : nullptr)});
    };
    const QFont nameFont = fontFor(plot.texts().item(XSuffix));
    auto addLimits = [&](const model::LimitList& list, const model::Curve* owner) {
        for (const auto& l : list.limits()) {
            if (!l->visible())
                continue;
            const model::ColorSetting& c = l->data().color();
            const std::uint32_t value = c.isSet() || !owner ? c.value() : owner->data().color().value();
            layers.push_back({l->data().level(), l->data().order(), false,
                std::make_unique<LimitItem>(*l, resolveColor(value, palette), !c.isSet(), nameFont, Antialiased, target,
                    scratch_.stroke)});
        }
    };
    addBand(plot.limits());
    addLimits(plot.limits(), nullptr);
    for (const auto& c : plot.curves().curves()) {
        layers.push_back({c->data().level(), c->data().order(), false,
            std::make_unique<CurveItem>(c->data(), resolveColor(c->data().color().value(), palette),
                pyramidFor(c->dataHandle()), Antialiased, target, scratch_)});
        addBand(c->limits());
        addLimits(c->limits(), c.get());
    }
    std::sort(layers.begin(), layers.end(), [](const Layered& a, const Layered& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.order != b.order)
            return a.order < b.order;
        return a.band && !b.band;
    });
    for (const Layered& l : layers)
        l.item->draw(painter, x, y, area);
    bandPictures_.endPaint();

    const QColor outsideColour = colour(Outside);
    for (const auto& c : plot.curves().curves())
        if (const OutsideCache* marks = outsideFor(c, plot.limits()))
            OutsideMarks(c->data(), marks->flags, outsideColour).draw(painter, x, y, area);

    MarkerLayer(plot.markers(), palette, plotColour).draw(painter, x, y, area);

    // The frame over the data; from the picture, only the border and the ticks need drawing again,
    // as the rest lies clear of the plot area that the data is clipped to.
    if (cached)
        framePainter.border(painter, picture->ticks);
    else
        framePainter.over(painter, frame);

    MeasureItem(measurement, colour(Measure), plotColour, fontFor(plot.texts().item(FootLeft))).draw(painter, x, y, area);
    painter.restore();
}

} // namespace velograph::view
