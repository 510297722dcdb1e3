#include "axis_labels.h"

#include "shaped_texts.h"
#include "tick_label.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Room between neighbouring labels, and the least distance of two major ticks, logical pixels:
// ticks closer than that crowd the grid even where their labels would fit.
constexpr double LabelSpacing = 8.0;
constexpr double MinTickDistance = 30.0;
// Steps tried before giving up on a range whose labels never fit.
constexpr int MaxTries = 40;

// The labels at one step, and the size of each along the axis.
struct Laid {
    AxisLabels labels;
    std::vector<double> along;
};

Laid labelsAt(double lo, double hi, double step, AxisSide side, const TickLabelFormat& format, const QFont& font,
    const FontMeasures& metrics)
{
    Laid out;
    AxisLabels& l = out.labels;
    l.font = font;
    l.ticks = ticksAt(lo, hi, step);
    ShapedTexts& shaped = ShapedTexts::shared();
    const bool horizontal = side == AxisSide::Bottom;
    // A label's size across the axis widens the extent; its size along the axis is returned.
    auto measure = [&](const QStringList& lines) {
        double widest = 0.0;
        for (const QString& line : lines)
            widest = std::max(widest, shaped.width(font, line));
        const double tall = metrics.lineSpacing * double(lines.size());
        l.extent = std::max(l.extent, horizontal ? tall : widest);
        return horizontal ? widest : tall;
    };
    TickTexts texts = tickTexts(l.ticks.major, step);
    l.labels.reserve(texts.values.size());
    out.along.reserve(texts.values.size());
    for (const QString& text : texts.values) {
        QStringList lines = format.lines(text);
        out.along.push_back(measure(lines));
        l.labels.push_back(std::move(lines));
    }
    if (!texts.offset.isEmpty()) {
        l.offset = format.lines(texts.offset);
        l.offsetHeight = metrics.lineSpacing * double(l.offset.size());
        if (horizontal)
            l.extent += l.offsetHeight;  // the offset goes under the labels
        else
            measure(l.offset);
    }
    return out;
}
} // namespace

AxisLabels axisLabels(double lo, double hi, double pixels, AxisSide side, const QString& format,
    const QString& suffix, const QFont& font)
{
    const double span = std::abs(hi - lo);
    pixels = std::max(pixels, 1.0);
    ShapedTexts& shaped = ShapedTexts::shared();
    const FontMeasures metrics = shaped.measures(font);
    const TickLabelFormat labelFormat(format, suffix);
    // A first guess from the smallest likely label, then larger steps until neighbours keep clear.
    const double guess = side == AxisSide::Bottom ? shaped.width(font, QStringLiteral("0.0")) : metrics.lineSpacing;
    double step = niceStep(span, std::max(1, int(pixels / (guess + LabelSpacing))));
    AxisLabels best;
    for (int tries = 0; tries < MaxTries && step > 0; ++tries, step = nextNiceStep(step)) {
        Laid laid = labelsAt(lo, hi, step, side, labelFormat, font, metrics);
        const double stepPixels = pixels * step / span;
        bool clear = stepPixels >= MinTickDistance;
        for (std::size_t i = 0; i + 1 < laid.along.size() && clear; ++i)
            clear = (laid.along[i] + laid.along[i + 1]) / 2 + LabelSpacing <= stepPixels;
        best = std::move(laid.labels);
        if (clear)
            break;
    }
    best.font = font;
    return best;
}

const AxisLabels& KeptAxisLabels::labels(int axis, double lo, double hi, double pixels, AxisSide side,
    const QString& format, const QString& suffix, const QFont& font)
{
    OfAxis& a = axes_.at(std::size_t(axis));
    // Ends that are not numbers never compare equal: such an axis is laid out every time.
    for (const Kept& k : a.kept)
        if (k.valid && k.lo == lo && k.hi == hi && k.pixels == pixels && k.side == side && k.format == format
            && k.suffix == suffix && k.labels.font == font)
            return k.labels;
    Kept& k = a.kept[a.next];
    a.next = (a.next + 1) % Depth;
    k = Kept{true, lo, hi, pixels, side, format, suffix, axisLabels(lo, hi, pixels, side, format, suffix, font)};
    return k.labels;
}

} // namespace velograph::view
