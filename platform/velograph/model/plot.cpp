#include "plot.h"
#include "verdict.h"

#include <algorithm>
#include <cmath>

namespace velograph::model {

namespace {

constexpr std::array<AxisId, 3> allAxes = {AxisId::X, AxisId::Y, AxisId::Y1};

// The view never spans more than this, nor leaves ±this, so that every value it maps stays finite.
constexpr double widest = 1e300;

// The range moved, not squeezed, back within ±widest (its span is at most 2·widest).
Range within(Range r)
{
    const double high = std::max(r.min, r.max);
    const double low = std::min(r.min, r.max);
    if (high > widest) {
        r.min -= high - widest;
        r.max -= high - widest;
    } else if (low < -widest) {
        r.min += -widest - low;
        r.max += -widest - low;
    }
    return {std::clamp(r.min, -widest, widest), std::clamp(r.max, -widest, widest)};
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
    return mappable(userViewHolds(id) ? userViews_[static_cast<int>(id)].range : fittedRange(id, area));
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
    if (id == AxisId::X)
        return ScaleMap(r.min, r.max, area.left, area.left + width);
    return ScaleMap(r.min, r.max, area.top + height, area.top);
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
        const Range fitted = mappable(fittedRange(id, area_));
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
    // bounded by the axis that reaches its bound first.
    for (AxisId id : allAxes) {
        const Range& r = userViews_[static_cast<int>(id)].range;
        const double span = std::abs(r.max / 2 - r.min / 2) * 2;
        if (span == 0)
            continue;
        factor = std::min(factor, std::max(span / narrowestSpan(r), 1.0));
        factor = std::max(factor, std::min(span / widest, 1.0));
    }
    for (AxisId id : allAxes) {
        UserView& v = userViews_[static_cast<int>(id)];
        const double at = scaleMap(id).toValue(id == AxisId::X ? px : py);
        const double centre = std::clamp(at, -widest, widest);
        v.range.min = std::clamp(centre + (v.range.min - centre) / factor, -widest, widest);
        v.range.max = std::clamp(centre + (v.range.max - centre) / factor, -widest, widest);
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
        const double shift = std::clamp(map.toValue(p) - map.toValue(p + (id == AxisId::X ? dx : dy)),
            -4 * widest, 4 * widest);
        v.range = within({v.range.min + shift, v.range.max + shift});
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
    Extent xs;
    Extent ys;
    const auto addData = [&](const CurveData& data, double offset) {
        if (data.pointCount() == 0)
            return;
        xs.add(data.xExtent());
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
        xs.add(marker->x());
        ys.add(marker->y());
    }
    xs.add(pictures_.xExtent());
    ys.add(pictures_.yExtent());

    if (!xs.empty())
        axis(AxisId::X).setRange(mappable({xs.min, xs.max}));
    if (!ys.empty()) {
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
