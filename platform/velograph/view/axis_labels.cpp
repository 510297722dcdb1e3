#include "axis_labels.h"

#include "log_ticks.h"
#include "shaped_texts.h"
#include "tick_label.h"
#include "time_ticks.h"

#include "velograph/model/scale_map.h"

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

// The labels of `ticks` with their texts.
Laid labelsOf(Ticks ticks, TickTexts texts, AxisSide side, const TickLabelFormat& format, const QFont& font,
    const FontMeasures& metrics)
{
    Laid out;
    AxisLabels& l = out.labels;
    l.font = font;
    l.ticks = std::move(ticks);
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

Laid labelsAt(double lo, double hi, double step, AxisSide side, const TickLabelFormat& format, const QFont& font,
    const FontMeasures& metrics)
{
    Ticks ticks = ticksAt(lo, hi, step);
    TickTexts texts = tickTexts(ticks.major, step);
    return labelsOf(std::move(ticks), std::move(texts), side, format, font, metrics);
}

// Whether the labels keep clear of each other where `map` puts their ticks, which need not be
// evenly spaced.
bool clearOnMap(const Laid& laid, const model::ScaleMap& map)
{
    const std::vector<double>& at = laid.labels.ticks.major;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const double apart = std::abs(map.toPixel(at[i + 1]) - map.toPixel(at[i]));
        if (apart < MinTickDistance || (laid.along[i] + laid.along[i + 1]) / 2 + LabelSpacing > apart)
            return false;
    }
    return true;
}

// Steps from `first` on, each `next` after the one before, until the labels `at` a step keep
// clear on `map`; the last tried when none does.
template <class Step, class At, class Next>
AxisLabels firstClear(Step step, At at, Next next, const model::ScaleMap& map)
{
    AxisLabels best;
    for (int tries = 0; tries < MaxTries; ++tries, step = next(step)) {
        Laid laid = at(step);
        const bool clear = clearOnMap(laid, map);
        best = std::move(laid.labels);
        if (clear)
            break;
    }
    return best;
}

// A logarithmic axis over [lo, hi] (positive): decade ticks while two or more fit in the range,
// else the linear steps within it, labelled as a linear axis's.
AxisLabels logLabels(double lo, double hi, double pixels, AxisSide side, const TickLabelFormat& format,
    const QFont& font, const FontMeasures& metrics, double guess)
{
    const model::ScaleMap map = model::ScaleMap::logarithmic(lo, hi, 0.0, pixels);
    lo = std::min(map.v0(), map.v1());
    hi = std::max(map.v0(), map.v1());
    const double decades = std::log10(hi) - std::log10(lo);
    if (std::floor(std::log10(hi) + 1e-9) - std::ceil(std::log10(lo) - 1e-9) < 1) {
        const double step = niceStep(hi - lo, std::max(1, int(pixels / (guess + LabelSpacing))));
        if (!(step > 0))
            return {};
        return firstClear(step, [&](double s) { return labelsAt(lo, hi, s, side, format, font, metrics); }, nextNiceStep, map);
    }
    const double perDecade = pixels / decades;
    return firstClear(1,
        [&](int k) {
            Ticks ticks = logTicksAt(lo, hi, k, perDecade);
            TickTexts texts{decadeTexts(ticks.major), {}};
            return labelsOf(std::move(ticks), std::move(texts), side, format, font, metrics);
        },
        nextDecadeStep, map);
}

// A date-time axis over [lo, hi] seconds: calendar steps from the one that a label's width
// allows on.
AxisLabels timeLabels(double lo, double hi, double pixels, AxisSide side, const TickLabelFormat& format,
    const QFont& font, const FontMeasures& metrics, double guess, model::TimeZone zone)
{
    const model::ScaleMap map = model::ScaleMap::dateTime(lo, hi, 0.0, pixels);
    const double span = std::abs(hi - lo);
    const TimeStep first = timeStepFor(span / std::max(1.0, std::floor(pixels / (guess + LabelSpacing))));
    return firstClear(first,
        [&](TimeStep s) {
            Ticks ticks = timeTicksAt(lo, hi, s, zone);
            TickTexts texts = timeTexts(ticks.major, s, zone);
            return labelsOf(std::move(ticks), std::move(texts), side, format, font, metrics);
        },
        nextTimeStep, map);
}
} // namespace

AxisLabels axisLabels(double lo, double hi, double pixels, AxisSide side, const QString& format,
    const QString& suffix, const QFont& font, AxisScaling scaling)
{
    const double span = std::abs(hi - lo);
    pixels = std::max(pixels, 1.0);
    ShapedTexts& shaped = ShapedTexts::shared();
    const FontMeasures metrics = shaped.measures(font);
    const TickLabelFormat labelFormat(format, suffix);
    // A first guess from the smallest likely label, then larger steps until neighbours keep clear.
    const double guess = side == AxisSide::Bottom ? shaped.width(font, QStringLiteral("0.0")) : metrics.lineSpacing;
    if (scaling.scale == model::AxisScale::Logarithmic || (scaling.scale == model::AxisScale::DateTime && calendarRange(lo, hi))) {
        AxisLabels scaled = scaling.scale == model::AxisScale::Logarithmic
            ? logLabels(lo, hi, pixels, side, labelFormat, font, metrics, guess)
            : timeLabels(lo, hi, pixels, side, labelFormat, font, metrics,
                  side == AxisSide::Bottom ? shaped.width(font, QStringLiteral("00:00")) : metrics.lineSpacing, scaling.zone);
        scaled.font = font;
        return scaled;
    }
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
    const QString& format, const QString& suffix, const QFont& font, AxisScaling scaling)
{
    OfAxis& a = axes_.at(std::size_t(axis));
    // Ends that are not numbers never compare equal: such an axis is laid out every time.
    for (const Kept& k : a.kept)
        if (k.valid && k.lo == lo && k.hi == hi && k.pixels == pixels && k.side == side && k.format == format
            && k.suffix == suffix && k.labels.font == font && k.scaling == scaling)
            return k.labels;
    Kept& k = a.kept[a.next];
    a.next = (a.next + 1) % Depth;
    k = Kept{true, lo, hi, pixels, side, format, suffix, scaling, axisLabels(lo, hi, pixels, side, format, suffix, font, scaling)};
    return k.labels;
}

} // namespace velograph::view
