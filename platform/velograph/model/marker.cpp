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
    direction_ = static_cast<ArrowDirection>(direction);
    context_->notify(Change::Look);
}

void Arrow::setLength(double length)
{
    checkFinite(length, "length");
    if (length < 0)
        throw ModelError("length " + numberText(length) + " is negative");
    length_ = length;
    context_->notify(Change::Look);
}

void Arrow::setAngle(double angle)
{
    checkFinite(angle, "angle");
    angle_ = angle;
    context_->notify(Change::Look);
}

void Arrow::setTangent(bool on)
{
    tangent_ = on;
    context_->notify(Change::Look);
}

double Arrow::drawnAngle() const
{
    return tangent_ ? angle_ + std::numbers::pi / 2 : angle_;
}

Marker::Marker(std::shared_ptr<Context> context, double x, double y, std::uint32_t color, int style)
    : context_(std::move(context))
    , color_(context_, color)
    , arrow_(context_)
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
    x_ = x;
    context_->notify(Change::Look);
}

void Marker::setY(double y)
{
    checkFinite(y, "y");
    y_ = y;
    context_->notify(Change::Look);
}

const std::shared_ptr<Marker>& MarkerList::item(std::size_t index) const
{
    checkIndex(index, markers_.size());
    return markers_[index];
}

std::shared_ptr<Marker> MarkerList::add(double x, double y, std::uint32_t color, int style)
{
    auto marker = std::make_shared<Marker>(context_, x, y, color, style);
    markers_.push_back(marker);
    context_->notify(Change::Content);
    return marker;
}

} // namespace velograph::model
