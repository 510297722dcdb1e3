#include "plot_layout.h"

#include "axis_item.h"
#include "fonts.h"
#include "shaped_texts.h"
#include "shown_text.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
using model::AxisId;
using model::TextRole;

// Space between the frame's parts, logical pixels.
constexpr double Gap = 4.0;
// Layouts in a row at most while the plot area decides the axes' ranges (pictures fitted in
// bitmap mode): each new area refits the pictures, which changes the labels and with them the area.
constexpr int MaxRounds = 3;

// A text as drawn: empty when hidden or empty.
QString shown(const model::Plot& plot, TextRole role)
{
    const model::TextItem& item = plot.texts().item(role);
    return item.visible() ? shownText(item.text()) : QString();
}

// An axis title with its unit in brackets.
QString axisTitle(const model::Plot& plot, AxisId axis)
{
    QString title = shown(plot, model::forAxis(TextRole::XTitle, axis));
    const QString unit = shown(plot, model::forAxis(TextRole::XUnit, axis));
    if (!unit.isEmpty())
        title = title.isEmpty() ? QStringLiteral("[%1]").arg(unit) : QStringLiteral("%1 [%2]").arg(title, unit);
    return title;
}

QFont fontOf(const model::Plot& plot, TextRole role)
{
    return fontFor(plot.texts().item(role));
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

// The labels of each axis for an area of `pixels`' size, with the ranges the axes show while the
// plot area is `rangesOf`; from `kept` where it has them.
Frame frameFor(const model::Plot& plot, const model::PlotArea& pixels, const model::PlotArea& rangesOf,
    KeptAxisLabels& kept)
{
    Frame f;
    auto labels = [&](AxisId id, AxisSide side, double length) {
        // The mapped range: an axis with equal ends still shows the ticks around its value.
        const model::ScaleMap m = plot.scaleMap(id, rangesOf);
        const model::TextItem& suffix = plot.texts().item(model::forAxis(TextRole::XSuffix, id));
        const QString format = shownText(plot.axis(id).format());
        const QString suffixText = suffix.visible() ? shownText(suffix.text()) : QString();
        const model::Axis& axis = plot.axis(id);
        return kept.labels(int(id), m.v0(), m.v1(), length, side, format, suffixText, fontFor(suffix),
            {axis.scale(), axis.timeZone()});
    };
    f.x = labels(AxisId::X, AxisSide::Bottom, pixels.width);
    f.y = labels(AxisId::Y, AxisSide::Left, pixels.height);
    f.y1Shown = plot.y1Used();
    if (f.y1Shown)
        f.y1 = labels(AxisId::Y1, AxisSide::Right, pixels.height);
    return f;
}

// The plot area that leaves room for the frame's labels and the texts.
model::PlotArea areaFor(const model::Plot& plot, QSizeF size, const Frame& f)
{
    const double title = textHeight(shown(plot, TextRole::Title), fontOf(plot, TextRole::Title));
    double foot = 0;
    for (TextRole role : {TextRole::FootLeft, TextRole::FootCentre, TextRole::FootRight})
        foot = std::max(foot, textHeight(shown(plot, role), fontOf(plot, role)));
    const double xTitle = textHeight(axisTitle(plot, AxisId::X), fontOf(plot, TextRole::XTitle));
    const double yTitle = textHeight(axisTitle(plot, AxisId::Y), fontOf(plot, TextRole::YTitle));
    const double y1Title = f.y1Shown ? textHeight(axisTitle(plot, AxisId::Y1), fontOf(plot, TextRole::Y1Title)) : 0.0;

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

bool sameRanges(const model::Plot& plot, const model::PlotArea& a, const model::PlotArea& b)
{
    for (AxisId id : {AxisId::X, AxisId::Y, AxisId::Y1}) {
        const model::ScaleMap ma = plot.scaleMap(id, a);
        const model::ScaleMap mb = plot.scaleMap(id, b);
        if (ma.v0() != mb.v0() || ma.v1() != mb.v1())
            return false;
    }
    return true;
}

FrameText title(const model::Plot& plot, TextRole role, QString text, double along, double across, bool vertical,
    double angle)
{
    FrameText t{std::move(text), fontOf(plot, role), {}, angle};
    const double centre = across + measuresOf(t.font).height / 2;
    t.at = vertical ? QPointF(centre, along) : QPointF(along, centre);
    return t;
}

PlotLayout placed(const model::Plot& plot, QSizeF size, const model::PlotArea& area, Frame frame)
{
    PlotLayout l;
    l.size = size;
    l.area = area;
    const QRectF box(area.left, area.top, std::max(1.0, area.width), std::max(1.0, area.height));
    l.title = title(plot, TextRole::Title, shown(plot, TextRole::Title), box.center().x(), Gap, false, 0);
    l.xTitle = title(plot, TextRole::XTitle, axisTitle(plot, AxisId::X), box.center().x(),
        box.bottom() + TickLength + LabelGap + frame.x.extent + Gap, false, 0);
    l.yTitle = title(plot, TextRole::YTitle, axisTitle(plot, AxisId::Y), box.center().y(), Gap, true, -90);
    if (frame.y1Shown) {
        l.y1Title = title(plot, TextRole::Y1Title, axisTitle(plot, AxisId::Y1), box.center().y(), 0, true, 90);
        l.y1Title.at.setX(size.width() - Gap - measuresOf(l.y1Title.font).height / 2);
    }
    const std::array<TextRole, 3> feet{TextRole::FootLeft, TextRole::FootCentre, TextRole::FootRight};
    for (std::size_t k = 0; k < feet.size(); ++k) {
        FrameText& t = l.footnotes[k];
        t.text = shown(plot, feet[k]);
        if (t.text.isEmpty())
            continue;
        t.font = fontOf(plot, feet[k]);
        const double w = ShapedTexts::shared().width(t.font, t.text);
        const double left = k == 0 ? Gap : k == 1 ? (size.width() - w) / 2 : size.width() - Gap - w;
        t.at = QPointF(left, size.height() - Gap - measuresOf(t.font).descent);
    }
    l.x = std::move(frame.x);
    l.y = std::move(frame.y);
    l.y1 = std::move(frame.y1);
    l.y1Shown = frame.y1Shown;
    return l;
}
} // namespace

PlotLayout layOutPlot(const model::Plot& plot, QSizeF size, KeptAxisLabels* kept)
{
    KeptAxisLabels own;
    KeptAxisLabels& labels = kept ? *kept : own;
    // Labels are chosen for the area a first estimate gives; their sizes fix an area, whose labels
    // fix it again. Where the area decides the axes' ranges, the same runs again with the ranges of
    // the area found, until they stay.
    const model::PlotArea estimate{0, 0, std::max(1.0, size.width() - 80), std::max(1.0, size.height() - 60)};
    model::PlotArea rangesOf = estimate;
    model::PlotArea area;
    for (int round = 0; round < MaxRounds; ++round) {
        const model::PlotArea first = areaFor(plot, size, frameFor(plot, estimate, rangesOf, labels));
        Frame frame = frameFor(plot, first, rangesOf, labels);
        area = areaFor(plot, size, frame);
        if (sameRanges(plot, area, rangesOf)) {
            // The labels just found are those of the area found, with the ranges it shows: the
            // usual case, where the second guess is the answer.
            if (area == first)
                return placed(plot, size, area, std::move(frame));
            break;
        }
        rangesOf = area;
    }
    return placed(plot, size, area, frameFor(plot, area, area, labels));
}

PlotLayout layOutAround(const model::Plot& plot, QSizeF size, const model::PlotArea& area, KeptAxisLabels* kept)
{
    KeptAxisLabels own;
    return placed(plot, size, area, frameFor(plot, area, area, kept ? *kept : own));
}

} // namespace velograph::view
