#include "plot.h"
#include "verdict.h"

#include <algorithm>
#include <cmath>

namespace velograph::model {

namespace {

constexpr std::array<AxisId, 3> allAxes = {AxisId::X, AxisId::Y, AxisId::Y1};

// The view never spans more than this, nor leaves ±this, so that every value it maps stays finite.
constexpr double widest = 1e300;

// The range moved, not squeezed, back within ±bound (its span is at most 2·bound).
Range within(Range r, double bound = widest)
{
    const double high = std::max(r.min, r.max);
    const double low = std::min(r.min, r.max);
    if (high > bound) {
        r.min -= high - bound;
        r.max -= high - bound;
    } else if (low < -bound) {
        r.min += -bound - low;
        r.max += -bound - low;
    }
    return {std::clamp(r.min, -bound, bound), std::clamp(r.max, -bound, bound)};
}

// A logarithmic view stays within 10^±logWidest and spans at least logNarrowest decades, so that
// its values and their logarithms stay finite and distinct.
constexpr double logWidest = 300;
constexpr double logNarrowest = 1e-12;

// A range that a logarithmic axis can show: an end that is not positive becomes a thousandth of
// the other, and with neither positive the axis shows 1..10 (in the range's direction).
Range positive(Range r)
{
    const bool rising = r.min <= r.max;
    double lo = std::min(r.min, r.max);
    double hi = std::max(r.min, r.max);
    if (!(hi > 0)) {
        lo = 1;
        hi = 10;
    } else if (!(lo > 0)) {
        lo = hi / 1000;
    }
    return rising ? Range{lo, hi} : Range{hi, lo};
}

} // namespace

Plot::Plot()
    : changes_(std::make_shared<ChangeBus>())
    , colors_(changes_)
    , texts_(changes_)
    , mainSwitch_(changes_, Change::Repaint)
    , bitmapMode_(changes_, Change::BitmapMode)
    , axes_{Axis(changes_, AxisId::X), Axis(changes_, AxisId::Y), Axis(changes_, AxisId::Y1)}
    , curves_(changes_)
    , limits_(std::make_shared<LimitList>(changes_, 0x00C0C0C0))
    , markers_(changes_)
    , pictures_(changes_)
    , ticker_(changes_)
{
}

Plot::~Plot()
{
    // Objects a program still holds may outlive the plot; their changes then go nowhere.
    changes_->setHandler({});
}

void Plot::apply(const PlotSettings& settings)
{
    for (std::size_t i = 0; i < settings.texts.size(); ++i) {
        texts_.item(i).setText(settings.texts[i].text);
        texts_.item(i).setFontFamily(settings.texts[i].fontFamily);
    }
    for (AxisId id : allAxes) {
        const AxisSetting& a = settings.axes[static_cast<int>(id)];
        axis(id).initialise({a.minimum, a.maximum}, a.format);
    }
}

void Plot::setChangeHandler(std::function<void(Change)> handler)
{
    changes_->setHandler(std::move(handler));
}

void Plot::setImageLoader(std::shared_ptr<ImageLoader> loader)
{
    pictures_.setLoader(std::move(loader));
}

void Plot::setPlotArea(PlotArea area)
{
    // No screen is a billion pixels across; beyond that the numbers only lose precision.
    const auto finite = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e9, 1e9) : 0.0; };
    area_ = {finite(area.left), finite(area.top), std::max(finite(area.width), 0.0), std::max(finite(area.height), 0.0)};
}

Range Plot::fittedRange(AxisId id, const PlotArea& area) const
{
    if (pictures_.count() == 0 || id == AxisId::Y1)
        return axis(id).range();
    const Extent xs = pictures_.xExtent();
    const Extent ys = pictures_.yExtent();
    const Extent& own = id == AxisId::X ? xs : ys;
    if (!bitmapMode_.on() || area.width <= 0 || area.height <= 0)
        return {own.min, own.max};
    // Equal scale: the larger of the two data-per-pixel ratios on both axes, pictures centred.
    const double perPixel = std::max((xs.max - xs.min) / area.width, (ys.max - ys.min) / area.height);
    const double half = perPixel * (id == AxisId::X ? area.width : area.height) / 2;
    const double centre = own.min / 2 + own.max / 2;
    if (!std::isfinite(half) || !std::isfinite(centre - half) || !std::isfinite(centre + half))
        return {own.min, own.max};
    return {centre - half, centre + half};
}

bool Plot::userViewHolds(AxisId id) const
{
    const UserView& v = userViews_[static_cast<int>(id)];
    // Switching the bitmap mode refits the pictures; without pictures it changes nothing shown.
    const bool sameFit = v.bitmapMode == bitmapMode_.on() || pictures_.count() == 0;
    return v.active && v.serial == axis(id).rangeSerial() && sameFit;
}

Range Plot::viewRange(AxisId id) const
{
    return viewRange(id, area_);
}

Range Plot::viewRange(AxisId id, const PlotArea& area) const
{
    return shownRange(id, userViewHolds(id) ? userViews_[static_cast<int>(id)].range : fittedRange(id, area));
}

Range Plot::shownRange(AxisId id, Range r) const
{
    const AxisScale scale = axis(id).scale();
    return scale == AxisScale::Logarithmic ? positive(r)
        : scale == AxisScale::DateTime     ? mappable(r, ScaleMap::TimeFinest)
                                           : mappable(r);
}

ScaleMap Plot::scaleMap(AxisId id) const
{
    return scaleMap(id, area_);
}

ScaleMap Plot::scaleMap(AxisId id, const PlotArea& area) const
{
    const Range r = viewRange(id, area);
    const double width = std::max(area.width, 1.0);
    const double height = std::max(area.height, 1.0);
    const double p0 = id == AxisId::X ? area.left : area.top + height;
    const double p1 = id == AxisId::X ? area.left + width : area.top;
    if (axis(id).scale() == AxisScale::Logarithmic)
        return ScaleMap::logarithmic(r.min, r.max, p0, p1);
    if (axis(id).scale() == AxisScale::DateTime)
        return ScaleMap::dateTime(r.min, r.max, p0, p1);
    return ScaleMap(r.min, r.max, p0, p1);
}

double Plot::pixelToValue(AxisId id, double pixel) const
{
    return scaleMap(id).toValue(pixel);
}

double Plot::valueToPixel(AxisId id, double value) const
{
    return scaleMap(id).toPixel(value);
}

void Plot::beginUserView()
{
    for (AxisId id : allAxes) {
        UserView& v = userViews_[static_cast<int>(id)];
        if (userViewHolds(id))
            continue;
        const Range fitted = shownRange(id, fittedRange(id, area_));
        v.range = {std::clamp(fitted.min, -widest, widest), std::clamp(fitted.max, -widest, widest)};
        v.serial = axis(id).rangeSerial();
        v.bitmapMode = bitmapMode_.on();
        v.active = true;
    }
}

void Plot::zoom(double factor, double px, double py)
{
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(px) || !std::isfinite(py))
        return;
    beginUserView();
    // One factor for all axes, so that the equal scale of the bitmap mode survives the zoom;
    // bounded by the axis that reaches its bound first. A logarithmic axis zooms in decades.
    for (AxisId id : allAxes) {
        const Range& r = userViews_[static_cast<int>(id)].range;
        const bool log = axis(id).scale() == AxisScale::Logarithmic;
        const ScaleMap map = scaleMap(id);
        const Range u{map.toLinear(r.min), map.toLinear(r.max)};
        const double span = std::abs(u.max / 2 - u.min / 2) * 2;
        if (span == 0)
            continue;
        // The map widens a narrower view as it does a linear one's: in decades, by their share of u.
        const double finest = axis(id).scale() == AxisScale::DateTime ? ScaleMap::TimeFinest : Finest;
        const double narrowest = log ? std::max(logNarrowest, narrowestSpan(u)) : narrowestSpan(u, finest);
        factor = std::min(factor, std::max(span / narrowest, 1.0));
        factor = std::max(factor, std::min(span / (log ? 2 * logWidest : widest), 1.0));
    }
    for (AxisId id : allAxes) {
        UserView& v = userViews_[static_cast<int>(id)];
        const ScaleMap map = scaleMap(id);
        const double bound = map.logarithmic() ? logWidest : widest;
        const double centre = std::clamp(map.toLinear(map.toValue(id == AxisId::X ? px : py)), -bound, bound);
        const Range u{map.toLinear(v.range.min), map.toLinear(v.range.max)};
        v.range.min = map.fromLinear(std::clamp(centre + (u.min - centre) / factor, -bound, bound));
        v.range.max = map.fromLinear(std::clamp(centre + (u.max - centre) / factor, -bound, bound));
    }
    changes_->notify(Change::View);
}

void Plot::pan(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    beginUserView();
    for (AxisId id : allAxes) {
        UserView& v = userViews_[static_cast<int>(id)];
        const ScaleMap map = scaleMap(id);
        const double p = map.p0();
        const double bound = map.logarithmic() ? logWidest : widest;
        // In the map's own coordinate: a logarithmic axis moves by decades.
        const double shift = std::clamp(map.toLinear(map.toValue(p)) - map.toLinear(map.toValue(p + (id == AxisId::X ? dx : dy))),
            -4 * bound, 4 * bound);
        const Range u = within({map.toLinear(v.range.min) + shift, map.toLinear(v.range.max) + shift}, bound);
        v.range = {map.fromLinear(u.min), map.fromLinear(u.max)};
    }
    changes_->notify(Change::View);
}

void Plot::resetView()
{
    for (UserView& v : userViews_)
        v.active = false;
    changes_->notify(Change::View);
}

bool Plot::userView() const
{
    return std::any_of(allAxes.begin(), allAxes.end(), [this](AxisId id) { return userViewHolds(id); });
}

void Plot::setBitmapModeByUser(bool on)
{
    bitmapMode_.setOn(on, Change::BitmapModeByUser);
}

void Plot::rescale()
{
    // A logarithmic axis fits its positive values only, and to 1..10 when there are none.
    const bool logX = axis(AxisId::X).scale() == AxisScale::Logarithmic;
    const bool logY = axis(AxisId::Y).scale() == AxisScale::Logarithmic;
    Extent xs;
    Extent ys;
    const auto addX = [&](double x) {
        if (!logX || x > 0)
            xs.add(x);
    };
    const auto addY = [&](double y) {
        if (!logY || y > 0)
            ys.add(y);
    };
    const auto addData = [&](const CurveData& data, double offset) {
        if (data.pointCount() == 0)
            return;
        if (logX) {
            for (std::size_t i = 0; i < data.pointCount(); ++i)
                addX(data.x(i));
        } else {
            xs.add(data.xExtent());
        }
        if (logY) {
            for (double y : data.y())
                addY(y + offset);
            return;
        }
        const Extent y = data.yExtent();
        if (!y.empty()) {
            ys.add(y.min + offset);
            ys.add(y.max + offset);
        }
    };
    const auto addLimits = [&](const LimitList& list) {
        for (const auto& limit : list.limits())
            addData(limit->data(), limit->offset());
    };
    for (const auto& curve : curves_.curves()) {
        addData(curve->data(), 0);
        addLimits(curve->limits());
    }
    addLimits(*limits_);
    for (const auto& marker : markers_.markers()) {
        addX(marker->x());
        addY(marker->y());
    }
    if (const Extent e = pictures_.xExtent(); !e.empty()) {
        addX(e.min);
        addX(e.max);
    }
    if (const Extent e = pictures_.yExtent(); !e.empty()) {
        addY(e.min);
        addY(e.max);
    }

    if (!xs.empty())
        axis(AxisId::X).setRange(mappable({xs.min, xs.max}));
    else if (logX)
        axis(AxisId::X).setRange({1, 10});
    if (logY) {
        // The room above and below is a share of the decades shown.
        const double lo = ys.empty() ? 1 : std::log10(ys.min);
        const double hi = ys.empty() ? 1 : std::log10(ys.max);
        const double room = (hi - lo) * 0.05;
        axis(AxisId::Y).setRange(ys.empty() ? Range{1, 10}
                                            : Range{std::pow(10.0, std::max(lo - room, -logWidest)),
                                                  std::pow(10.0, std::min(hi + room, logWidest))});
    } else if (!ys.empty()) {
        const double room = (ys.max / 2 - ys.min / 2) * 0.1;
        const double top = std::numeric_limits<double>::max();
        axis(AxisId::Y).setRange(mappable({std::max(ys.min - room, -top), std::min(ys.max + room, top)}));
    }
}

bool Plot::withinLimits(const Curve& curve) const
{
    return model::withinLimits(curve.data(), {&curve.limits(), limits_.get()});
}

} // namespace velograph::model
