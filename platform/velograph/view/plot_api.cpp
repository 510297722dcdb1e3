// The widget's Qt face: handles, properties and their change signals, over the same plot the
// object model speaks to. A property's signal comes from comparing what the plot holds after a
// change with what was last reported, so that it fires once per real change whichever face (or
// the user) made it.
#include "plot_widget.h"

#include "color_resolution.h"

#include <QMetaMethod>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace velograph::view {

namespace {
using TextSignal = void (PlotWidget::*)(const QString&);
using RangeSignal = void (PlotWidget::*)(double, double);

// The texts that are properties, with their change signals.
struct TextProperty {
    TextRole role;
    TextSignal changed;
};
constexpr std::array<TextProperty, 7> TextProperties{{
    {TextRole::Title, &PlotWidget::titleChanged},
    {TextRole::XTitle, &PlotWidget::xTitleChanged},
    {TextRole::YTitle, &PlotWidget::yTitleChanged},
    {TextRole::Y1Title, &PlotWidget::y1TitleChanged},
    {TextRole::XUnit, &PlotWidget::xUnitChanged},
    {TextRole::YUnit, &PlotWidget::yUnitChanged},
    {TextRole::Y1Unit, &PlotWidget::y1UnitChanged},
}};
constexpr std::array<RangeSignal, 3> RangeSignals{
    &PlotWidget::xRangeChanged, &PlotWidget::yRangeChanged, &PlotWidget::y1RangeChanged};

model::AxisId axisId(Axis axis)
{
    return model::AxisId(int(axis));
}

// The properties as the plot holds them.
struct Reported {
    std::array<std::string, TextProperties.size()> texts;
    std::array<model::Range, 3> ranges;
    std::array<int, 2> grids{};
    std::array<std::pair<model::AxisScale, model::TimeZone>, 3> scales{};
    std::array<std::uint32_t, model::ColorList::Size> colors{};
    bool bitmapMode = false;
    bool bandFilled = false;
};

Reported reportedOf(const model::Plot& plot)
{
    Reported r;
    for (std::size_t i = 0; i < TextProperties.size(); ++i)
        r.texts[i] = plot.texts().item(std::size_t(TextProperties[i].role)).text();
    for (std::size_t i = 0; i < r.ranges.size(); ++i)
        r.ranges[i] = plot.axis(model::AxisId(i)).range();
    for (std::size_t i = 0; i < r.grids.size(); ++i)
        r.grids[i] = plot.axis(model::AxisId(i)).grid();
    for (std::size_t i = 0; i < r.scales.size(); ++i)
        r.scales[i] = {plot.axis(model::AxisId(i)).scale(), plot.axis(model::AxisId(i)).timeZone()};
    for (std::size_t i = 0; i < r.colors.size(); ++i)
        r.colors[i] = plot.colors().item(i).value();
    r.bitmapMode = plot.bitmapMode().on();
    r.bandFilled = plot.mainSwitch().on();
    return r;
}
} // namespace

struct PlotWidget::QtFace {
    Reported reported;
    bool antialiased = true;
    // One handle per thing held, keyed by the thing; the plot never lets go of what it holds, so
    // the keys stay unique and the handles valid as long as the widget lives.
    std::unordered_map<const model::Curve*, std::unique_ptr<CurveHandle>> curves;
    std::unordered_map<const model::Limit*, std::unique_ptr<LimitHandle>> limits;
    std::unordered_map<const model::Marker*, std::unique_ptr<MarkerHandle>> markers;
};

void PlotWidget::initQtFace()
{
    face_ = std::make_shared<QtFace>();
    face_->reported = reportedOf(*plot_);
}

void PlotWidget::notifyProperties(model::Change change)
{
    using model::Change;
    // None of these touches a property; markers and data change many times a frame.
    if (change == Change::Data || change == Change::Markers || change == Change::Content
        || change == Change::Pictures || change == Change::Ticker || change == Change::View)
        return;
    // What was reported is brought up to date before any signal, so that a slot that changes the
    // plot again is compared with the state it saw.
    const Reported was = std::exchange(face_->reported, reportedOf(*plot_));
    const Reported& now = face_->reported;
    for (std::size_t i = 0; i < TextProperties.size(); ++i)
        if (now.texts[i] != was.texts[i])
            emit(this->*TextProperties[i].changed)(QString::fromStdString(now.texts[i]));
    for (std::size_t i = 0; i < RangeSignals.size(); ++i)
        if (now.ranges[i] != was.ranges[i])
            emit(this->*RangeSignals[i])(now.ranges[i].min, now.ranges[i].max);
    if (now.grids != was.grids)
        emit gridChanged();
    if (now.scales != was.scales)
        emit scaleChanged();
    if (now.colors != was.colors)
        emit colorsChanged();
    if (now.bitmapMode != was.bitmapMode)
        emit bitmapModeChanged(now.bitmapMode);
    if (now.bandFilled != was.bandFilled)
        emit bandFilledChanged(now.bandFilled);
}

void PlotWidget::emitViewChanged()
{
    const model::Range x = plot_->viewRange(model::AxisId::X);
    const model::Range y = plot_->viewRange(model::AxisId::Y);
    emit viewChanged(x.min, x.max, y.min, y.max);
}

bool PlotWidget::tickListened() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PlotWidget::tick));
}

void PlotWidget::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&PlotWidget::tick))
        updateTicker();
}

void PlotWidget::disconnectNotify(const QMetaMethod& signal)
{
    QWidget::disconnectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&PlotWidget::tick))
        updateTicker();
}

CurveHandle* PlotWidget::handleFor(const std::shared_ptr<model::Curve>& curve)
{
    auto& handle = face_->curves[curve.get()];
    if (!handle)
        handle = std::make_unique<CurveHandle>(*this, curve);
    return handle.get();
}

LimitHandle* PlotWidget::handleFor(const std::shared_ptr<model::Limit>& limit)
{
    auto& handle = face_->limits[limit.get()];
    if (!handle)
        handle = std::make_unique<LimitHandle>(*this, limit);
    return handle.get();
}

MarkerHandle* PlotWidget::handleFor(const std::shared_ptr<model::Marker>& marker)
{
    auto& handle = face_->markers[marker.get()];
    if (!handle)
        handle = std::make_unique<MarkerHandle>(*this, marker);
    return handle.get();
}

CurveHandle* PlotWidget::addCurve(const QString& name, Values y)
{
    return addCurve(name, 0, 1, y);
}

CurveHandle* PlotWidget::addCurve(const QString& name, double x0, double dx, Values y)
{
    return handleFor(plot_->curves().add(name.toStdString(), x0, dx, model::SpanSamples(y.span())));
}

CurveHandle* PlotWidget::addCurve(const QString& name, Values x, Values y)
{
    return handleFor(plot_->curves().add(name.toStdString(), model::SpanSamples(x.span()), model::SpanSamples(y.span())));
}

LimitHandle* PlotWidget::addLimit(const QString& name, Values x, Values y, LimitKind kind)
{
    return handleFor(plot_->limits().add(name.toStdString(), model::SpanSamples(x.span()),
        model::SpanSamples(y.span()), int(kind), true, true));
}

MarkerHandle* PlotWidget::addMarker(double x, double y, const QColor& color, MarkerStyle style)
{
    return handleFor(plot_->markers().add(x, y, storedColor(color), int(style)));
}

int PlotWidget::curveCount() const
{
    return int(plot_->curves().count());
}

CurveHandle* PlotWidget::curve(int index)
{
    return index >= 0 && index < curveCount() ? handleFor(plot_->curves().item(std::size_t(index))) : nullptr;
}

int PlotWidget::limitCount() const
{
    return int(plot_->limits().count());
}

LimitHandle* PlotWidget::limit(int index)
{
    return index >= 0 && index < limitCount() ? handleFor(plot_->limits().item(std::size_t(index))) : nullptr;
}

int PlotWidget::markerCount() const
{
    return int(plot_->markers().count());
}

MarkerHandle* PlotWidget::marker(int index)
{
    return index >= 0 && index < markerCount() ? handleFor(plot_->markers().item(std::size_t(index))) : nullptr;
}

void PlotWidget::rescale()
{
    plot_->rescale();
}

void PlotWidget::setRange(Axis axis, double minimum, double maximum)
{
    plot_->axis(axisId(axis)).setRange({minimum, maximum});
}

double PlotWidget::minimum(Axis axis) const
{
    return plot_->axis(axisId(axis)).range().min;
}

double PlotWidget::maximum(Axis axis) const
{
    return plot_->axis(axisId(axis)).range().max;
}

void PlotWidget::setGrid(Axis axis, GridLines grid)
{
    plot_->axis(axisId(axis)).setGrid(int(grid));
}

GridLines PlotWidget::grid(Axis axis) const
{
    return GridLines(plot_->axis(axisId(axis)).grid());
}

void PlotWidget::setAxisScale(Axis axis, AxisScale scale)
{
    plot_->axis(axisId(axis)).setScale(model::AxisScale(int(scale)));
}

AxisScale PlotWidget::axisScale(Axis axis) const
{
    return AxisScale(int(plot_->axis(axisId(axis)).scale()));
}

void PlotWidget::setAxisTimeZone(Axis axis, AxisTimeZone zone)
{
    plot_->axis(axisId(axis)).setTimeZone(model::TimeZone(int(zone)));
}

AxisTimeZone PlotWidget::axisTimeZone(Axis axis) const
{
    return AxisTimeZone(int(plot_->axis(axisId(axis)).timeZone()));
}

void PlotWidget::setText(TextRole role, const QString& text)
{
    plot_->texts().item(std::size_t(role)).setText(text.toStdString());
}

QString PlotWidget::text(TextRole role) const
{
    return QString::fromStdString(plot_->texts().item(std::size_t(role)).text());
}

void PlotWidget::setColor(ColorRole role, const QColor& color)
{
    plot_->colors().item(std::size_t(role)).set(storedColor(color));
}

QColor PlotWidget::color(ColorRole role) const
{
    return resolveColor(plot_->colors().item(std::size_t(role)).value(), palette());
}

void PlotWidget::setTickInterval(int ms)
{
    plot_->ticker().setInterval(ms);
}

int PlotWidget::tickInterval() const
{
    return plot_->ticker().interval();
}

void PlotWidget::setTicking(bool on)
{
    plot_->ticker().setEnabled(on);
}

bool PlotWidget::ticking() const
{
    return plot_->ticker().enabled();
}

bool PlotWidget::bitmapMode() const
{
    return plot_->bitmapMode().on();
}

void PlotWidget::setBitmapMode(bool on)
{
    plot_->bitmapMode().setOn(on);
}

bool PlotWidget::bandFilled() const
{
    return plot_->mainSwitch().on();
}

void PlotWidget::setBandFilled(bool on)
{
    plot_->mainSwitch().setOn(on);
}

bool PlotWidget::antialiased() const
{
    return face_->antialiased;
}

void PlotWidget::setAntialiased(bool on)
{
    if (face_->antialiased == on)
        return;
    face_->antialiased = on;
    renderer_.setAntialiased(on);
    update();
    emit antialiasedChanged(on);
}

} // namespace velograph::view
