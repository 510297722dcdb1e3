#include "axis.h"
#include "model_error.h"

namespace velograph::model {

Axis::Axis(std::shared_ptr<ChangeBus> changes, AxisId id)
    : changes_(std::move(changes))
    , id_(id)
{
}

void Axis::setMinimum(double v)
{
    checkFinite(v, "minimum");
    range_.min = v;
    rangeChanged();
}

void Axis::setMaximum(double v)
{
    checkFinite(v, "maximum");
    range_.max = v;
    rangeChanged();
}

void Axis::setRange(Range range)
{
    checkFinite(range.min, "minimum");
    checkFinite(range.max, "maximum");
    range_ = range;
    rangeChanged();
}

void Axis::setGrid(int grid)
{
    if (grid < 0 || grid > 2)
        throw ModelError("grid " + std::to_string(grid) + " is out of range 0..2");
    changes_->assign(grid_, grid, Change::Repaint);
}

void Axis::setFormat(std::string format)
{
    changes_->assign(format_, std::move(format), Change::Layout);
}

void Axis::setScale(AxisScale scale)
{
    if (scale != AxisScale::Linear && scale != AxisScale::Logarithmic && scale != AxisScale::DateTime)
        throw ModelError("axis scale " + std::to_string(int(scale)) + " is out of range 0..2");
    changes_->assign(scale_, scale, Change::Layout);
}

void Axis::setTimeZone(TimeZone zone)
{
    if (zone != TimeZone::Utc && zone != TimeZone::Local)
        throw ModelError("time zone " + std::to_string(int(zone)) + " is out of range 0..1");
    changes_->assign(timeZone_, zone, Change::Layout);
}

void Axis::initialise(Range range, std::string format)
{
    checkFinite(range.min, "minimum");
    checkFinite(range.max, "maximum");
    range_ = range;
    format_ = std::move(format);
    ++serial_;
    changes_->notify(Change::Range);
}

void Axis::rangeChanged()
{
    ++serial_;
    setByProgram_ = true;
    changes_->notify(Change::Range);
}

} // namespace velograph::model
