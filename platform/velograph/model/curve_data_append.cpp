// Appending points to a curve's data, and the bounded history of a curve with a capacity.
//
// The values stay in one contiguous store, so that every reader keeps its spans. Without a
// capacity the store grows as a vector does, doubling its room, so each value is copied a bounded
// number of times on average. With a capacity C the store has room for C values and a slack of
// about C/10: new values go at its end, the oldest shown point moves forward, and only when the
// slack is used up are the newest points moved to the store's start in one move. That move starts
// at a whole block, so the block extents shift by whole blocks instead of being taken again; a few
// dropped values before point 0 may stay in the store (blockOrigin).
#include "curve_data.h"
#include "huge_pages.h"
#include "model_error.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velograph::model {

namespace {

using kernels::BlockSize;

// The slack of a store for `capacity` points: a tenth, so that it holds at most 1.1 × capacity.
std::size_t slackFor(std::size_t capacity)
{
    return std::max<std::size_t>(1, capacity / 10);
}

std::size_t roomFor(std::size_t capacity)
{
    return capacity + slackFor(capacity);
}

// The values of `from` as one span: its own when they are side by side, else a copy in `copy`.
std::span<const double> valuesOf(const Samples& from, std::vector<double>& copy)
{
    if (const double* values = from.contiguous())
        return {values, from.size()};
    copy = withMemoryFor(from.size(), [&] { return std::vector<double>(from.size()); });
    from.copyTo(copy);
    return copy;
}

void checkCount(std::size_t count)
{
    if (count > CurveData::MaxAppendCount)
        throw ModelError(std::to_string(count) + " points at once are more than the "
            + std::to_string(CurveData::MaxAppendCount) + " one append takes");
}

} // namespace

void CurveData::setCapacity(std::optional<std::size_t> points)
{
    if (points && *points == 0)
        throw ModelError("a capacity of 0 points keeps nothing: it must be 1 or more");
    if (points) {
        withMemoryFor(roomFor(*points), [&] { rebuildStore(*points); });
        takeStarts();
    }
    capacity_ = points;
    changed();
}

void CurveData::append(const Samples& y)
{
    checkCount(y.size());
    if (!xs_.empty())
        throw ModelError("the data has explicit x: append x with y");
    std::vector<double> copy;
    appendChecked({}, valuesOf(y, copy));
}

void CurveData::append(const Samples& x, const Samples& y)
{
    checkCount(y.size());
    if (x.size() != y.size())
        throw ModelError("x holds " + std::to_string(x.size()) + " values but y holds " + std::to_string(y.size()));
    if (xs_.empty() && pointCount() > 0)
        throw ModelError("the data has uniform x: append y alone");
    std::vector<double> xCopy;
    std::vector<double> yCopy;
    const std::span<const double> xs = valuesOf(x, xCopy);
    const std::span<const double> ys = valuesOf(y, yCopy);
    double last = pointCount() > 0 ? xs_.back() : -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]))
            throw ModelError("x[" + std::to_string(i) + "] " + numberText(xs[i]) + " is not a finite number");
        if (xs[i] < last)
            throw ModelError("x goes back from " + numberText(last) + " to " + numberText(xs[i]) + " at new point "
                + std::to_string(i) + ": appended x must not decrease");
        last = xs[i];
    }
    if (ys.empty())
        return;
    if (xs_.empty()) {
        // Data without points takes explicit x from here on.
        y_.clear();
        front_ = 0;
        xNeverFalls_ = true;
    }
    appendChecked(xs, ys);
}

void CurveData::appendChecked(std::span<const double> x, std::span<const double> y)
{
    if (role_ == DataRole::Limit)
        for (std::size_t i = 0; i < y.size(); ++i)
            if (!std::isfinite(y[i]))
                throw ModelError("y[" + std::to_string(i) + "] " + numberText(y[i]) + " is not a finite number");
    if (y.empty())
        return;
    const bool explicitX = !x.empty();
    if (capacity_ && y.size() >= *capacity_) {
        // The new points alone fill the capacity: the store is rebuilt from their newest.
        const std::size_t keep = *capacity_;
        std::vector<double> ys = withMemoryFor(roomFor(keep), [&] {
            std::vector<double> v;
            reserveAdvised(v, roomFor(keep));
            return v;
        });
        std::vector<double> xs = withMemoryFor(explicitX ? roomFor(keep) : 0, [&] {
            std::vector<double> v;
            reserveAdvised(v, explicitX ? roomFor(keep) : 0);
            return v;
        });
        ys.assign(y.end() - static_cast<std::ptrdiff_t>(keep), y.end());
        if (explicitX)
            xs.assign(x.end() - static_cast<std::ptrdiff_t>(keep), x.end());
        dropped_ += pointCount() + y.size() - keep;
        y_.swap(ys);
        xs_.swap(xs);
        front_ = 0;
        takeExtents();
        takeStarts();
        changed();
        return;
    }
    // Room first, so that a refusal leaves the points as they were; with a capacity the store
    // is given its whole room once and never grows again.
    const std::size_t need = capacity_ ? roomFor(*capacity_) : y_.size() + y.size();
    if (y_.capacity() < need || (explicitX && xs_.capacity() < need)) {
        withMemoryFor(need, [&] {
            const std::size_t room = capacity_ ? need : std::max(need, 2 * y_.capacity());
            reserveAdvised(y_, room);
            if (explicitX) {
                reserveAdvised(xs_, room);
                xStarts_.reserve(room);
            }
            extents_.reserve(kernels::blockCount(room));
        });
    }
    if (extents_.blocks().size() != kernels::blockCount(y_.size()))
        takeExtents();
    bool moved = false;
    if (capacity_ && pointCount() + y.size() > *capacity_)
        moved = dropOldest(*capacity_ - y.size(), y.size());
    const std::size_t start = y_.size();
    y_.insert(y_.end(), y.begin(), y.end());
    if (explicitX) {
        xs_.insert(xs_.end(), x.begin(), x.end());
        extendStarts();
    }
    if (extents_.blocks().size() == kernels::blockCount(start))
        extents_.extend(y_, start);
    changed(!moved);
}

bool CurveData::dropOldest(std::size_t keep, std::size_t room)
{
    const std::size_t drop = pointCount() - keep;
    front_ += drop;
    dropped_ += drop;
    if (y_.size() + room <= roomFor(*capacity_))
        return false;
    // The move starts at a whole block when the slack has room for the older values of that
    // block, so that the extents shift with it.
    std::size_t from = front_;
    if (slackFor(*capacity_) >= BlockSize)
        from -= from % BlockSize;
    y_.erase(y_.begin(), y_.begin() + static_cast<std::ptrdiff_t>(from));
    if (!xs_.empty())
        xs_.erase(xs_.begin(), xs_.begin() + static_cast<std::ptrdiff_t>(from));
    front_ -= from;
    // The blocks' first x shift with the extents: taken again, they would be a read from each
    // block of the store, which costs as much as the move.
    if (from % BlockSize == 0) {
        extents_.dropFront(from / BlockSize);
        xStarts_.dropFront(from / BlockSize);
    } else {
        takeExtents();
        takeStarts();
    }
    return true;
}

void CurveData::rebuildStore(std::size_t capacity)
{
    const std::size_t room = roomFor(capacity);
    const std::size_t keep = std::min(pointCount(), capacity);
    const auto newest = [&](std::span<const double> values) {
        std::vector<double> v;
        reserveAdvised(v, room);
        v.assign(values.end() - static_cast<std::ptrdiff_t>(keep), values.end());
        return v;
    };
    std::vector<double> ys = newest(y());
    std::vector<double> xs = xs_.empty() ? std::vector<double>() : newest(explicitX());
    BlockExtents extents;
    extents.reserve(room);
    extents.take(ys);
    dropped_ += pointCount() - keep;
    y_.swap(ys);
    xs_.swap(xs);
    extents_ = std::move(extents);
    front_ = 0;
}

void CurveData::storeReplaced()
{
    front_ = 0;
    dropped_ = 0;
    if (!capacity_ || (pointCount() <= *capacity_ && y_.capacity() == roomFor(*capacity_))) {
        takeStarts();
        return;
    }
    try {
        rebuildStore(*capacity_);
    } catch (const std::bad_alloc&) {
        // Without room for a new store the newest points are moved to the start of this one.
        const std::size_t drop = pointCount() - std::min(pointCount(), *capacity_);
        y_.erase(y_.begin(), y_.begin() + static_cast<std::ptrdiff_t>(drop));
        if (!xs_.empty())
            xs_.erase(xs_.begin(), xs_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ = drop;
        extents_.clear();
    }
    takeStarts();
}

void CurveData::takeExtents()
{
    try {
        extents_.take(y_);
    } catch (const std::bad_alloc&) {
        // Without them a view finds the extents itself.
        extents_.clear();
    }
}

void CurveData::takeStarts()
{
    xStarts_.clear();
    extendStarts();
}

void CurveData::extendStarts()
{
    try {
        xStarts_.extend(xs_);
    } catch (const std::bad_alloc&) {
        // Without them a view searches x whole.
        xStarts_.clear();
    }
}

} // namespace velograph::model
