#include "marker_list.h"
#include "model_error.h"
#include "number_text.h"

#include <cmath>
#include <numbers>

namespace velograph::model {

void Arrow::setDirection(int direction)
{
    if (direction < 0 || direction > 2)
        throw ModelError("direction " + std::to_string(direction) + " is out of range 0..2");
    changes_->assign(direction_, static_cast<ArrowDirection>(direction), Change::Markers);
}

void Arrow::setLength(double length)
{
    checkFinite(length, "length");
    if (length < 0)
        throw ModelError("length " + numberText(length) + " is negative");
    changes_->assign(length_, length, Change::Markers);
}

void Arrow::setAngle(double angle)
{
    checkFinite(angle, "angle");
    changes_->assign(angle_, angle, Change::Markers);
}

void Arrow::setTangent(bool on)
{
    changes_->assign(tangent_, on, Change::Markers);
}

double Arrow::drawnAngle() const
{
    return tangent_ ? angle_ + std::numbers::pi / 2 : angle_;
}

Marker::Marker(std::shared_ptr<ChangeBus> changes, double x, double y, std::uint32_t color, int style)
    : changes_(std::move(changes))
    , color_(changes_, color)
    , arrow_(changes_)
    , x_(x)
    , y_(y)
{
    checkFinite(x, "x");
    checkFinite(y, "y");
    if (style < 0 || style > 12)
        throw ModelError("style " + std::to_string(style) + " is out of range 0..12");
    style_ = static_cast<MarkerStyle>(style);
}

void Marker::setX(double x)
{
    checkFinite(x, "x");
    changes_->assign(x_, x, Change::Markers);
}

void Marker::setY(double y)
{
    checkFinite(y, "y");
    changes_->assign(y_, y, Change::Markers);
}

const std::shared_ptr<Marker>& MarkerList::item(std::size_t index) const
{
    checkIndex(index, markers_.size());
    return markers_[index];
}

std::shared_ptr<Marker> MarkerList::add(double x, double y, std::uint32_t color, int style)
{
    auto marker = std::make_shared<Marker>(changes_, x, y, color, style);
    markers_.push_back(marker);
    changes_->notify(Change::Content);
    return marker;
}

} // namespace velograph::model
