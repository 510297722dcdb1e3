#include "curve_list.h"
#include "model_error.h"

#include <array>

namespace velograph::model {

Curve::Curve(std::shared_ptr<ChangeBus> changes, std::string name, std::uint32_t defaultColor)
    : changes_(changes)
    , name_(std::move(name))
    , data_(std::make_shared<CurveData>(changes, changes->nextOrder(), defaultColor))
    , limits_(std::make_shared<LimitList>(changes, defaultColor))
{
}

CurveList::CurveList(std::shared_ptr<ChangeBus> changes)
    : changes_(std::move(changes))
{
}

const std::shared_ptr<Curve>& CurveList::item(std::size_t index) const
{
    checkIndex(index, curves_.size());
    return curves_[index];
}

std::shared_ptr<Curve> CurveList::add(std::string name, double x0, double dx, const Samples& y)
{
    auto curve = std::make_shared<Curve>(changes_, std::move(name), defaultColor(curves_.size()));
    curve->data().setData(x0, dx, y);
    curves_.push_back(curve);
    changes_->notify(Change::Content);
    return curve;
}

std::shared_ptr<Curve> CurveList::add(std::string name, const Samples& x, const Samples& y)
{
    auto curve = std::make_shared<Curve>(changes_, std::move(name), defaultColor(curves_.size()));
    curve->data().setPoints(x, y);
    curves_.push_back(curve);
    changes_->notify(Change::Content);
    return curve;
}

std::uint32_t CurveList::defaultColor(std::size_t n)
{
    // Bright colours that stand out on the black plot area: yellow, cyan, magenta, light green,
    // orange, white (0x00BBGGRR).
    static constexpr std::array<std::uint32_t, 6> colors = {
        0x0000FFFF, 0x00FFFF00, 0x00FF00FF, 0x0080FF80, 0x000080FF, 0x00FFFFFF};
    return colors[n % colors.size()];
}

} // namespace velograph::model
