#include "curve_data.h"
#include "huge_pages.h"
#include "model_error.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velograph::model {

namespace {
// Throws for x that is not a finite number, and for a limit also y that is not or x that falls;
// else returns whether x never falls.
bool checkedPoints(std::span<const double> xs, std::span<const double> ys, bool limit)
{
    bool neverFalls = true;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]))
            throw ModelError("x[" + std::to_string(i) + "] " + numberText(xs[i]) + " is not a finite number");
        if (limit && !std::isfinite(ys[i]))
            throw ModelError("y[" + std::to_string(i) + "] " + numberText(ys[i]) + " is not a finite number");
        if (i > 0 && xs[i] < xs[i - 1]) {
            if (limit)
                throw ModelError("x decreases from " + numberText(xs[i - 1]) + " to " + numberText(xs[i])
                    + " at point " + std::to_string(i));
            neverFalls = false;
        }
    }
    return neverFalls;
}
} // namespace

CurveData::CurveData(std::shared_ptr<ChangeBus> changes, std::uint64_t order, std::uint32_t defaultColor,
    DataRole role)
    : changes_(std::move(changes))
    , color_(changes_, defaultColor)
    , order_(order)
    , role_(role)
{
}

double CurveData::x0() const
{
    return xs_.empty() ? x0_ + static_cast<double>(dropped_) * dx_ : xs_[front_];
}

Extent CurveData::xExtent() const
{
    Extent e;
    if (pointCount() == 0)
        return e;
    if (xs_.empty()) {
        e.add(x(0));
        e.add(x(pointCount() - 1));
    } else {
        for (double v : explicitX())
            e.add(v);
    }
    return e;
}

Extent CurveData::yExtent() const
{
    Extent e;
    for (double v : y())
        e.add(v);
    return e;
}

void CurveData::setFillOpacity(int opacity)
{
    if (opacity < 0 || opacity > 255)
        throw ModelError("opacity " + std::to_string(opacity) + " is out of range 0..255");
    changes_->assign(fillOpacity_, opacity, Change::Repaint);
}

void CurveData::setMode(int mode)
{
    if (mode < 0 || mode > 4)
        throw ModelError("mode " + std::to_string(mode) + " is out of range 0..4");
    changes_->assign(mode_, static_cast<CurveMode>(mode), Change::Repaint);
}

void CurveData::setLevel(int level)
{
    changes_->assign(level_, level, Change::Repaint);
}

void CurveData::setFillOutside(bool on)
{
    changes_->assign(fillOutside_, on, Change::Repaint);
}

void CurveData::setData(double x0, double dx, const Samples& y)
{
    checkFinite(x0, "x0");
    checkFinite(dx, "dx");
    if (role_ == DataRole::Limit) {
        if (dx < 0)
            throw ModelError("dx " + numberText(dx) + " is negative: a limit's x must not decrease");
        // Checked in a copy, so that a refused array leaves the limit as it was; the copy is
        // then the limit's.
        std::vector<double> ys = withMemoryFor(y.size(), [&] { return std::vector<double>(y.size()); });
        y.copyTo(ys);
        for (std::size_t i = 0; i < ys.size(); ++i)
            if (!std::isfinite(ys[i]))
                throw ModelError("y[" + std::to_string(i) + "] " + numberText(ys[i]) + " is not a finite number");
        y_ = std::move(ys);
        extents_.clear();
    } else {
        // The store is refilled from its start: a store that held dropped points before point 0
        // keeps its room.
        // resize keeps the storage when the count is unchanged, so a steady stream of
        // equal-sized data allocates nothing.
        // A failed resize leaves y_ as it was.
        // The values first: the extents take a small share of their room, and without it they
        // are dropped (the view then finds them itself).
        withMemoryFor(y.size(), [&] {
            reserveAdvised(y_, y.size());
            y_.resize(y.size());
        });
        try {
            extents_.prepare(y.size());
        } catch (const std::bad_alloc&) {
            extents_.clear();
        }
        // The copy and the blocks' extents in one pass: the values are read once.
        if (extents_.blocks().size() == kernels::blockCount(y.size()))
            extents_.copy(y, y_);
        else
            y.copyTo(y_);
    }
    x0_ = x0;
    dx_ = dx;
    xs_.clear();
    storeReplaced();
    changed();
}

void CurveData::setData(double x0, double dx, std::vector<double>&& y)
{
    if (role_ == DataRole::Limit) {
        setData(x0, dx, SpanSamples(y));
        return;
    }
    checkFinite(x0, "x0");
    checkFinite(dx, "dx");
    withMemoryFor(y.size(), [&] { extents_.take(y); });
    // Freeing a large array unmaps its pages, which costs as much as the copy this saves.
    y_.swap(y);
    // The caller gets the points replaced, not the dropped values a bounded store held before
    // them.
    y.erase(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(front_));
    x0_ = x0;
    dx_ = dx;
    xs_.clear();
    storeReplaced();
    changed();
}

void CurveData::setPoints(const Samples& x, const Samples& y)
{
    if (x.size() != y.size())
        throw ModelError("x holds " + std::to_string(x.size()) + " values but y holds " + std::to_string(y.size()));
    const std::size_t n = x.size();
    const bool limit = role_ == DataRole::Limit;
    const double* fromX = x.contiguous();
    const double* fromY = y.contiguous();
    if (fromX && fromY && n > 0 && n == xs_.size() && n == y_.size() && fromY != xs_.data()) {
        // Checked where the caller's arrays lie, then copied into the storage the points already
        // have: a steady stream of explicit points of one count allocates and frees nothing.
        // Either array may be the data's own, as long as y is not its x, which is written first.
        xNeverFalls_ = checkedPoints(std::span(fromX, n), std::span(fromY, n), limit);
        std::memmove(xs_.data(), fromX, n * sizeof(double));
        std::memmove(y_.data(), fromY, n * sizeof(double));
    } else {
        // Checked in copies, so that refused points leave the data as it was; the copies are
        // then the data's own.
        std::vector<double> xs = withMemoryFor(n, [&] { return advisedValues(n); });
        std::vector<double> ys = withMemoryFor(n, [&] { return advisedValues(n); });
        x.copyTo(xs);
        y.copyTo(ys);
        xNeverFalls_ = checkedPoints(xs, ys, limit);
        xs_ = std::move(xs);
        y_ = std::move(ys);
    }
    extents_.clear();
    x0_ = xs_.empty() ? 0 : xs_.front();
    dx_ = 1;
    storeReplaced();
    changed();
}

std::size_t CurveData::copyCount(std::size_t first, std::size_t count, std::size_t room) const
{
    if (first > pointCount())
        throw ModelError("first " + std::to_string(first) + " is out of range 0.." + std::to_string(pointCount()));
    return std::min({count, pointCount() - first, room});
}

std::size_t CurveData::copyX(std::size_t first, std::size_t count, std::span<double> out) const
{
    const std::size_t n = copyCount(first, count, out.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = x(first + i);
    return n;
}

std::size_t CurveData::copyY(std::size_t first, std::size_t count, std::span<double> out) const
{
    const std::size_t n = copyCount(first, count, out.size());
    std::copy_n(y().begin() + static_cast<std::ptrdiff_t>(first), n, out.begin());
    return n;
}

void CurveData::changed(bool appendedOnly)
{
    ++revision_;
    if (!appendedOnly)
        storeRevision_ = revision_;
    changes_->notify(Change::Data);
}

} // namespace velograph::model
