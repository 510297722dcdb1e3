#include "sample_queue.h"

#include "velograph/model/model_error.h"

#include <string>

namespace velograph::view {

void SampleQueue::push(std::span<const double> y)
{
    if (kind_ != Kind::Values)
        throw model::ModelError("the queue holds points: push x with y");
    const std::scoped_lock lock(mutex_);
    y_.insert(y_.end(), y.begin(), y.end());
}

void SampleQueue::push(std::span<const double> x, std::span<const double> y)
{
    if (kind_ != Kind::Points)
        throw model::ModelError("the queue holds values: push y alone");
    if (x.size() != y.size())
        throw model::ModelError("x holds " + std::to_string(x.size()) + " values but y holds " + std::to_string(y.size()));
    const std::scoped_lock lock(mutex_);
    x_.insert(x_.end(), x.begin(), x.end());
    try {
        y_.insert(y_.end(), y.begin(), y.end());
    } catch (...) {
        // A push arrives whole or not at all.
        x_.resize(y_.size());
        throw;
    }
}

std::size_t SampleQueue::pending() const
{
    const std::scoped_lock lock(mutex_);
    return y_.size();
}

SampleQueue::Batch SampleQueue::take()
{
    takenX_.clear();
    takenY_.clear();
    {
        const std::scoped_lock lock(mutex_);
        x_.swap(takenX_);
        y_.swap(takenY_);
    }
    return {takenX_, takenY_};
}

} // namespace velograph::view
