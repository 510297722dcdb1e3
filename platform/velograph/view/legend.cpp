#include "legend.h"

#include "color_resolution.h"
#include "fonts.h"
#include "plot_renderer.h"
#include "shaped_texts.h"
#include "shown_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace velograph::view {

namespace {
using model::ColourRole;

// Logical pixels: the space around the entries and between the control's parts, the sample's
// length and the gap after it, the space between entries in a row below the plot, and the space
// an inside legend keeps from the plot area's edge.
constexpr double Padding = 4.0;
constexpr double Gap = 4.0;
constexpr double SampleLength = 20.0;
constexpr double SampleGap = 6.0;
constexpr double RowSpacing = 12.0;
constexpr double Inset = 6.0;
// A hidden curve's entry is drawn at this opacity.
constexpr double FadedOpacity = 0.35;

QFont legendFont(const model::Plot& plot)
{
    // The tick labels' font: the legend is read as the axes are.
    return fontFor(plot.texts().item(model::TextRole::XSuffix));
}

QColor withOpacity(QColor c, int opacity)
{
    c.setAlpha(std::clamp(opacity, 0, 255));
    return c;
}

LegendEntry limitEntry(const model::Limit& limit, const model::Curve* owner, const QPalette& palette)
{
    // Coloured as drawn: a limit without a colour of its own takes its curve's.
    const model::ColorSetting& c = limit.data().color();
    const QColor line = resolveColor(c.isSet() || !owner ? c.value() : owner->data().color().value(), palette);
    LegendEntry e;
    e.kind = LegendEntry::Kind::Limit;
    e.name = shownText(limit.name());
    e.line = line;
    e.dashed = !c.isSet();
    if (limit.data().fillOutside())
        e.fill = withOpacity(line, limit.data().fillOpacity());
    return e;
}

// The band between a list's first active upper and lower limits, as the renderer fills it.
void addBand(std::vector<LegendEntry>& out, const model::LimitList& list, const QString& owner, QColor fill)
{
    bool upper = false;
    bool lower = false;
    for (const auto& l : list.limits()) {
        upper = upper || (l->active() && l->kind() == model::LimitKind::Upper);
        lower = lower || (l->active() && l->kind() == model::LimitKind::Lower);
    }
    if (!upper || !lower)
        return;
    LegendEntry e;
    e.kind = LegendEntry::Kind::Band;
    e.name = owner.isEmpty() ? QStringLiteral("Band") : QStringLiteral("Band of %1").arg(owner);
    e.fill = fill;
    out.push_back(std::move(e));
}

void addLimits(std::vector<LegendEntry>& out, const model::LimitList& list, const model::Curve* owner,
    const QPalette& palette)
{
    for (const auto& l : list.limits())
        if (l->visible())
            out.push_back(limitEntry(*l, owner, palette));
}

double textWidth(const QFont& font, const QString& text)
{
    return ShapedTexts::shared().width(font, text);
}

// An entry's width: the sample, the gap and its label.
double entryWidth(const LegendEntry& e, const QFont& font)
{
    return SampleLength + SampleGap + textWidth(font, e.label);
}

// The entries placed in rows no wider than `width` (one per row when `column`), from the box's
// top-left corner; returns the box's size.
QSizeF placeEntries(std::vector<LegendEntry>& entries, const QFont& font, double rowHeight, bool column, double width)
{
    double x = Padding;
    double y = Padding;
    double widest = 0;
    for (LegendEntry& e : entries) {
        const double w = entryWidth(e, font);
        if (x > Padding && (column || x + w + Padding > width)) {
            x = Padding;
            y += rowHeight;
        }
        e.box = QRectF(x, y, w, rowHeight);
        widest = std::max(widest, x + w);
        x += w + RowSpacing;
    }
    return {widest + Padding, y + rowHeight + Padding};
}

void drawSample(QPainter& p, const LegendEntry& e, const model::Curve* curve)
{
    const QRectF sample(e.box.left(), e.box.top() + 1, SampleLength, e.box.height() - 2);
    const double mid = sample.center().y();
    if (e.fill.isValid()) {
        // The side a fill lies on: under a curve, the forbidden side of a limit, all of a band.
        QRectF filled = sample;
        if (e.kind == LegendEntry::Kind::Curve)
            filled.setTop(mid);
        p.fillRect(filled, e.fill);
    }
    if (!e.line.isValid())
        return;
    if (curve && curve->data().mode() == model::CurveMode::Points) {
        p.setPen(Qt::NoPen);
        p.setBrush(e.line);
        p.drawEllipse(QPointF(sample.center().x(), mid), 2.5, 2.5);
        return;
    }
    QPen pen(e.line, 1.5);
    pen.setCapStyle(Qt::FlatCap);
    if (e.dashed)
        pen.setDashPattern({4.0, 3.0});
    p.setPen(pen);
    p.drawLine(QPointF(sample.left(), mid), QPointF(sample.right(), mid));
}
} // namespace

std::vector<LegendEntry> legendEntries(const model::Plot& plot, const QPalette& palette)
{
    std::vector<LegendEntry> out;
    const bool bands = plot.mainSwitch().on();
    QColor bandFill = resolveColor(plot.colors().item(ColourRole::BandFill).value(), palette);
    bandFill.setAlpha(PlotRenderer::BandOpacity);
    for (const auto& c : plot.curves().curves()) {
        LegendEntry e;
        e.name = shownText(c->name());
        e.line = resolveColor(c->data().color().value(), palette);
        if (c->data().fillOutside())
            e.fill = withOpacity(e.line, c->data().fillOpacity());
        e.shown = c->visible();
        e.curve = c.get();
        out.push_back(std::move(e));
        if (bands)
            addBand(out, c->limits(), out.back().name, bandFill);
        addLimits(out, c->limits(), c.get(), palette);
    }
    if (bands)
        addBand(out, plot.limits(), {}, bandFill);
    addLimits(out, plot.limits(), nullptr, palette);
    return out;
}

LegendedLayout layOutWithLegend(const model::Plot& plot, const QPalette& palette, LegendPosition position,
    QSizeF size, KeptAxisLabels* kept)
{
    LegendedLayout out;
    Legend& legend = out.legend;
    legend.position = position;
    if (position != LegendPosition::None)
        legend.entries = legendEntries(plot, palette);
    if (legend.entries.empty()) {
        out.plot = layOutPlot(plot, size, kept);
        return out;
    }
    legend.font = legendFont(plot);
    const QFontMetricsF metrics(legend.font);
    // No name takes more than a third of the control; a longer one is cut with an ellipsis.
    const double longest = std::max(40.0, size.width() / 3);
    for (LegendEntry& e : legend.entries)
        e.label = metrics.elidedText(e.name, Qt::ElideRight, longest);
    const double rowHeight = std::max(ShapedTexts::shared().measures(legend.font).height, 10.0) + 2;
    const bool below = position == LegendPosition::Below;
    const QSizeF box = placeEntries(legend.entries, legend.font, rowHeight, !below, size.width() - 2 * Gap);

    // An outside legend takes at most half of the control from the plot.
    QSizeF plotSize = size;
    if (position == LegendPosition::Right)
        plotSize.setWidth(std::max(1.0, size.width() - std::min(box.width() + Gap, size.width() / 2)));
    if (below)
        plotSize.setHeight(std::max(1.0, size.height() - std::min(box.height() + Gap, size.height() / 2)));
    out.plot = layOutPlot(plot, plotSize, kept);
    out.plot.size = size;

    const model::PlotArea& a = out.plot.area;
    const QRectF area(a.left, a.top, a.width, a.height);
    QPointF at;
    switch (position) {
    case LegendPosition::TopLeft:
        at = area.topLeft() + QPointF(Inset, Inset);
        break;
    case LegendPosition::TopRight:
        at = QPointF(area.right() - Inset - box.width(), area.top() + Inset);
        break;
    case LegendPosition::BottomLeft:
        at = QPointF(area.left() + Inset, area.bottom() - Inset - box.height());
        break;
    case LegendPosition::BottomRight:
        at = area.bottomRight() - QPointF(Inset + box.width(), Inset + box.height());
        break;
    case LegendPosition::Right:
        at = QPointF(plotSize.width(), area.top());
        break;
    case LegendPosition::Below:
        at = QPointF(std::max(Gap, (size.width() - box.width()) / 2), plotSize.height());
        break;
    case LegendPosition::None:
        break;
    }
    // Whole pixels, as the plot area's edges are: the samples and texts come out crisp.
    at = QPointF(std::round(at.x()), std::round(at.y()));
    legend.box = QRectF(at, box);
    for (LegendEntry& e : legend.entries)
        e.box.translate(at);
    return out;
}

void drawLegend(QPainter& painter, const Legend& legend, const model::Plot& plot, const QPalette& palette)
{
    if (legend.entries.empty())
        return;
    const bool inside = legend.position != LegendPosition::Right && legend.position != LegendPosition::Below;
    const QColor plotArea = resolveColor(plot.colors().item(ColourRole::PlotArea).value(), palette);
    // Inside, the names stand on the plot area's colour, light or dark as that is not.
    const QColor text = inside ? (plotArea.lightnessF() < 0.5 ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::black))
                               : resolveColor(plot.colors().item(ColourRole::Texts).value(), palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (inside) {
        painter.setPen(QPen(resolveColor(plot.colors().item(ColourRole::Grid).value(), palette), 1.0));
        painter.setBrush(plotArea);
        painter.drawRect(legend.box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const FontMeasures m = ShapedTexts::shared().measures(legend.font);
    for (const LegendEntry& e : legend.entries) {
        painter.setOpacity(e.shown ? 1.0 : FadedOpacity);
        drawSample(painter, e, e.curve);
        painter.setPen(text);
        const double baseline = e.box.center().y() + (m.ascent - m.descent) / 2;
        ShapedTexts::shared().draw(painter, QPointF(e.box.left() + SampleLength + SampleGap, baseline), legend.font,
            e.label);
    }
    painter.restore();
}

int legendEntryAt(const Legend& legend, QPointF point)
{
    for (std::size_t i = 0; i < legend.entries.size(); ++i)
        if (legend.entries[i].box.contains(point))
            return int(i);
    return -1;
}

} // namespace velograph::view
