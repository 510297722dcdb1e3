#include "plot_handles.h"

#include "color_resolution.h"
#include "plot_widget.h"

#include "velograph/model/curve.h"
#include "velograph/model/limit.h"
#include "velograph/model/marker.h"

#include <utility>

namespace velograph::view {

void LineStyle::setColor(const QColor& color)
{
    data_.color().set(storedColor(color));
}

QColor LineStyle::color() const
{
    return resolveColor(data_.color().value(), widget_.palette());
}

void LineStyle::setLevel(int level)
{
    data_.setLevel(level);
}

int LineStyle::level() const
{
    return data_.level();
}

void LineStyle::setFillOpacity(int opacity)
{
    data_.setFillOpacity(opacity);
}

int LineStyle::fillOpacity() const
{
    return data_.fillOpacity();
}

int LineStyle::pointCount() const
{
    return int(data_.pointCount());
}

CurveHandle::CurveHandle(PlotWidget& widget, std::shared_ptr<model::Curve> curve)
    : LineStyle(widget, curve->data()), curve_(std::move(curve))
{
}

CurveHandle::~CurveHandle() = default;

QString CurveHandle::name() const
{
    return QString::fromStdString(curve_->name());
}

void CurveHandle::setMode(CurveMode mode)
{
    data_.setMode(int(mode));
}

CurveMode CurveHandle::mode() const
{
    return CurveMode(int(data_.mode()));
}

void CurveHandle::setFilled(bool on)
{
    data_.setFillOutside(on);
}

bool CurveHandle::filled() const
{
    return data_.fillOutside();
}

void CurveHandle::setData(double x0, double dx, Values y)
{
    data_.setData(x0, dx, model::SpanSamples(y.span()));
}

void CurveHandle::setData(Values x, Values y)
{
    data_.setPoints(model::SpanSamples(x.span()), model::SpanSamples(y.span()));
}

void CurveHandle::setVisible(bool on)
{
    curve_->setVisible(on);
}

bool CurveHandle::visible() const
{
    return curve_->visible();
}

bool CurveHandle::withinLimits() const
{
    return widget_.plot()->withinLimits(*curve_);
}

LimitHandle* CurveHandle::addLimit(const QString& name, Values x, Values y, LimitKind kind)
{
    curve_->limits().add(name.toStdString(), model::SpanSamples(x.span()), model::SpanSamples(y.span()), int(kind), true, true);
    return widget_.handleFor(curve_->limits().limits().back());
}

LimitHandle::LimitHandle(PlotWidget& widget, std::shared_ptr<model::Limit> limit)
    : LineStyle(widget, limit->data()), limit_(std::move(limit))
{
}

LimitHandle::~LimitHandle() = default;

QString LimitHandle::name() const
{
    return QString::fromStdString(limit_->name());
}

LimitKind LimitHandle::kind() const
{
    return LimitKind(int(limit_->kind()));
}

void LimitHandle::setFilled(bool on)
{
    data_.setFillOutside(on);
}

bool LimitHandle::filled() const
{
    return data_.fillOutside();
}

void LimitHandle::setNameShown(bool on)
{
    limit_->setShowName(on);
}

bool LimitHandle::nameShown() const
{
    return limit_->showName();
}

void LimitHandle::setData(Values x, Values y)
{
    data_.setPoints(model::SpanSamples(x.span()), model::SpanSamples(y.span()));
}

double LimitHandle::offset() const
{
    return limit_->offset();
}

MarkerHandle::MarkerHandle(PlotWidget& widget, std::shared_ptr<model::Marker> marker)
    : widget_(widget), marker_(std::move(marker))
{
}

MarkerHandle::~MarkerHandle() = default;

void MarkerHandle::setPosition(double x, double y)
{
    marker_->setX(x);
    marker_->setY(y);
}

double MarkerHandle::x() const
{
    return marker_->x();
}

double MarkerHandle::y() const
{
    return marker_->y();
}

QColor MarkerHandle::color() const
{
    return resolveColor(marker_->color().value(), widget_.palette());
}

MarkerStyle MarkerHandle::style() const
{
    return MarkerStyle(int(marker_->style()));
}

void MarkerHandle::setArrow(double length, double angle, ArrowDirection direction)
{
    model::Arrow& arrow = marker_->arrow();
    arrow.setLength(length);
    arrow.setAngle(angle);
    arrow.setDirection(int(direction));
}

double MarkerHandle::arrowLength() const
{
    return marker_->arrow().length();
}

double MarkerHandle::arrowAngle() const
{
    return marker_->arrow().angle();
}

ArrowDirection MarkerHandle::arrowDirection() const
{
    return ArrowDirection(int(marker_->arrow().direction()));
}

} // namespace velograph::view
