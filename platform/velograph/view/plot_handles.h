#pragma once
/// @file
/// Handles to what a plot holds, for Qt programs: a curve, a limit, a marker.
///
/// Ownership: the plot widget owns every handle it gives out. A handle stays valid, and keeps
/// speaking to the same curve, limit or marker, for as long as the widget lives (a plot never lets
/// go of what it holds); asking for the same thing again gives the same handle. Never delete one.

#include "velograph/export.h"

#include "plot_types.h"
#include "sample_queue.h"

#include <QColor>
#include <QString>

#include <memory>

namespace velograph::model {
class Curve;
class CurveData;
class Limit;
class Marker;
class Plot;
} // namespace velograph::model

namespace velograph::view {

class PlotWidget;
class LimitHandle;

/// How a curve or limit is drawn: what both share.
class VELOGRAPH_EXPORT LineStyle {
public:
    /// Line colour; a curve without one takes the next bright colour in turn, a limit its curve's
    /// (light grey for the plot's own). Alpha is ignored.
    /// @{
    void setColor(const QColor& color);
    QColor color() const;
    /// @}
    /// Drawing layer: higher levels over lower, equal levels in the order they were added; 0.
    /// @{
    void setLevel(int level);
    int level() const;
    /// @}
    /// Opacity of the fill, 0..255; 80 by default.
    /// @{
    void setFillOpacity(int opacity);
    int fillOpacity() const;
    /// @}
    /// Number of points.
    int pointCount() const;

protected:
    /// A style of `data`, drawn by `widget`; made by the handles only.
    LineStyle(PlotWidget& widget, model::CurveData& data) : widget_(widget), data_(data) {}
    /// Not deleted through a LineStyle: the widget owns the handle.
    ~LineStyle() = default;
    /// @{
    /// Not copied: a handle is the one handle of what it speaks to.
    LineStyle(const LineStyle&) = delete;
    LineStyle& operator=(const LineStyle&) = delete;
    /// @}

    PlotWidget& widget_;       ///< The widget that draws it.
    model::CurveData& data_;   ///< Its points and style, in the plot.
};

/// A curve of the plot: its points, how they are drawn, its own limits.
class VELOGRAPH_EXPORT CurveHandle final : public LineStyle {
public:
    /// The handle of `curve`; the widget makes it (PlotWidget::addCurve, PlotWidget::curve).
    CurveHandle(PlotWidget& widget, std::shared_ptr<model::Curve> curve);
    /// The widget deletes it when it goes.
    ~CurveHandle();

    /// The name given when it was added.
    QString name() const;
    /// How the points are drawn; Line by default.
    /// @{
    void setMode(CurveMode mode);
    CurveMode mode() const;
    /// @}
    /// Fill between the curve and y = 0 (at fillOpacity); off by default.
    /// @{
    void setFilled(bool on);
    bool filled() const;
    /// @}
    /// New points: x of point i is x0 + i·dx, or explicit x of the same size as y.
    /// @{
    void setData(double x0, double dx, Values y);
    void setData(Values x, Values y);
    /// @}
    /// Whether it is drawn; true by default. A hidden curve is not drawn (nor its points outside
    /// their limits), and its legend entry fades; it keeps its verdict (withinLimits), its place
    /// in rescale() and in copied data.
    /// @{
    void setVisible(bool on);
    bool visible() const;
    /// @}
    /// Live data (plot_live.cpp): points after the last, y with x following the curve's step, or
    /// explicit x, finite and never below the x before (a curve without points takes either);
    /// or everything a worker pushed to `queue`, which must be taken on the widget's thread. The
    /// points are copied; a refused call throws velograph::model::ModelError and changes nothing
    /// (the points taken from a queue are then lost). With PlotWidget::followsNewest on, the X
    /// range slides to the newest point at the next paint.
    /// @{
    void append(Values y);
    void append(Values x, Values y);
    void append(SampleQueue& queue);
    /// @}
    /// How many of the newest points the curve keeps, dropping the oldest as new ones arrive: 1
    /// or more, or Unbounded (the default), which keeps them all. The curve's memory then stays
    /// within 1.1 × 8 bytes a point for x and for y each.
    /// @{
    static constexpr qint64 Unbounded = -1;
    void setCapacity(qint64 points);
    qint64 capacity() const;
    /// @}
    /// Whether every point within an active limit's x range meets it (the curve's own limits and
    /// the plot's).
    bool withinLimits() const;
    /// A limit of this curve alone, judged with the plot's; x must not decrease.
    LimitHandle* addLimit(const QString& name, Values x, Values y, LimitKind kind);

private:
    std::shared_ptr<model::Curve> curve_;
};

/// A limit, of the plot or of one curve: a line that curves must stay on one side of.
class VELOGRAPH_EXPORT LimitHandle final : public LineStyle {
public:
    /// The handle of `limit`; the widget makes it (PlotWidget::addLimit, CurveHandle::addLimit).
    LimitHandle(PlotWidget& widget, std::shared_ptr<model::Limit> limit);
    /// The widget deletes it when it goes.
    ~LimitHandle();

    /// The name given when it was added.
    QString name() const;
    /// Which side is allowed, as given when it was added.
    LimitKind kind() const;
    /// Shade the forbidden side (above an upper limit, below a lower one) to the plot's edge, in
    /// the limit's colour at fillOpacity; off by default.
    /// @{
    void setFilled(bool on);
    bool filled() const;
    /// @}
    /// Its name drawn at its right end; on by default.
    /// @{
    void setNameShown(bool on);
    bool nameShown() const;
    /// @}
    /// New points, x not decreasing (equal x makes a vertical edge), y finite.
    void setData(Values x, Values y);
    /// Vertical offset, data units of Y, added to every point; 0 by default.
    double offset() const;

private:
    std::shared_ptr<model::Limit> limit_;
};

/// A marker of the plot: a symbol at a point, with an optional arrow.
class VELOGRAPH_EXPORT MarkerHandle final {
public:
    /// The handle of `marker`; the widget makes it (PlotWidget::addMarker, PlotWidget::marker).
    MarkerHandle(PlotWidget& widget, std::shared_ptr<model::Marker> marker);
    /// The widget deletes it when it goes.
    ~MarkerHandle();
    /// @{
    /// Not copied: a handle is the one handle of what it speaks to.
    MarkerHandle(const MarkerHandle&) = delete;
    MarkerHandle& operator=(const MarkerHandle&) = delete;
    /// @}

    /// Where it is, data units.
    /// @{
    void setPosition(double x, double y);
    double x() const;
    double y() const;
    /// @}
    /// Colour of the marker and its arrow, as given when it was added.
    QColor color() const;
    /// How it is drawn, as given when it was added.
    MarkerStyle style() const;
    /// The arrow from it: length in data units of X (0, the default, draws none), angle in radians
    /// in data space from +X towards +Y (0 by default), where its head is (Out by default).
    /// @{
    void setArrow(double length, double angle, ArrowDirection direction = ArrowDirection::Out);
    double arrowLength() const;
    double arrowAngle() const;
    ArrowDirection arrowDirection() const;
    /// @}

private:
    PlotWidget& widget_;
    std::shared_ptr<model::Marker> marker_;
};

} // namespace velograph::view
