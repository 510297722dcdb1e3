// The Qt face of live data: appending to a curve, its capacity, the samples of worker threads,
// and the X range that follows the newest point.
#include "plot_handles.h"
#include "plot_widget.h"

#include "velograph/model/curve.h"
#include "velograph/model/model_error.h"
#include "velograph/model/plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace velograph::view {

void CurveHandle::append(Values y)
{
    data_.append(model::SpanSamples(y.span()));
    widget_.followDue_ = widget_.followsNewest_;
}

void CurveHandle::append(Values x, Values y)
{
    data_.append(model::SpanSamples(x.span()), model::SpanSamples(y.span()));
    widget_.followDue_ = widget_.followsNewest_;
}

void CurveHandle::append(SampleQueue& queue)
{
    const SampleQueue::Batch batch = queue.take();
    if (batch.y.empty())
        return;
    if (queue.kind() == SampleQueue::Kind::Points)
        append(batch.x, batch.y);
    else
        append(batch.y);
}

void CurveHandle::setCapacity(qint64 points)
{
    if (points == Unbounded) {
        data_.setCapacity(std::nullopt);
        return;
    }
    if (points < 0)
        throw model::ModelError("capacity " + std::to_string(points) + " is negative: give 1 or more, or Unbounded");
    data_.setCapacity(std::size_t(points));
}

qint64 CurveHandle::capacity() const
{
    const std::optional<std::size_t> points = data_.capacity();
    return points ? qint64(*points) : Unbounded;
}

void PlotWidget::setFollowsNewest(bool on)
{
    if (on == followsNewest_)
        return;
    followsNewest_ = on;
    if (on)
        resetView();
    emit followsNewestChanged(on);
}

void PlotWidget::followNewest()
{
    followDue_ = false;
    if (!followsNewest_ || plot_->userView())
        return;
    double newest = -std::numeric_limits<double>::infinity();
    for (const auto& curve : plot_->curves().curves()) {
        const model::CurveData& points = curve->data();
        if (points.pointCount() > 0)
            newest = std::max(newest, points.x(points.pointCount() - 1));
    }
    if (!std::isfinite(newest))
        return;
    const model::Range shown = plot_->viewRange(model::AxisId::X);
    if (shown.max == newest)
        return;
    setRange(Axis::X, newest - (shown.max - shown.min), newest);
}

} // namespace velograph::view
