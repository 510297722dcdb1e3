#pragma once
/// @file
/// The Velograph control as a widget: it owns a plot (shared with whoever holds its object
/// model), paints it, turns the user's mouse and keys into the control's events and offers the
/// control's own commands (zoom, pan, measure, context menu).
///
/// A host makes it with the window's stored settings, hands root() to the program, sets the
/// event sink, and turns events on once the window's Load handler has returned.
///
/// A Qt program speaks to it through its Qt face instead: properties, signals and handles
/// (addCurve, addLimit, addMarker), which work on the same plot and raise their signals whether or
/// not the object model's events are on. Changes made through either face show in the other.

#include "velograph/export.h"

#include "interaction.h"
#include "legend.h"
#include "measure_item.h"
#include "plot_handles.h"
#include "plot_layout.h"
#include "plot_renderer.h"
#include "plot_types.h"

#include "velograph/dispatch/event_args.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/plot.h"
#include "velograph/model/plot_settings.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QPrinter;

namespace velograph::view {

/// The plot control as a Qt widget: properties, signals, and handles to what it holds.
class VELOGRAPH_EXPORT PlotWidget : public QWidget {
    Q_OBJECT
    /// The texts around the plot area; empty (not drawn) by default.
    /// @{
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString xTitle READ xTitle WRITE setXTitle NOTIFY xTitleChanged)
    Q_PROPERTY(QString yTitle READ yTitle WRITE setYTitle NOTIFY yTitleChanged)
    Q_PROPERTY(QString y1Title READ y1Title WRITE setY1Title NOTIFY y1TitleChanged)
    Q_PROPERTY(QString xUnit READ xUnit WRITE setXUnit NOTIFY xUnitChanged)
    Q_PROPERTY(QString yUnit READ yUnit WRITE setYUnit NOTIFY yUnitChanged)
    Q_PROPERTY(QString y1Unit READ y1Unit WRITE setY1Unit NOTIFY y1UnitChanged)
    /// @}
    /// Each axis's range as the program sets it, data units; 0..1 by default. The user's zoom and
    /// pan show another range for a while (viewChanged) without changing these.
    /// @{
    Q_PROPERTY(double xMinimum READ xMinimum WRITE setXMinimum NOTIFY xRangeChanged)
    Q_PROPERTY(double xMaximum READ xMaximum WRITE setXMaximum NOTIFY xRangeChanged)
    Q_PROPERTY(double yMinimum READ yMinimum WRITE setYMinimum NOTIFY yRangeChanged)
    Q_PROPERTY(double yMaximum READ yMaximum WRITE setYMaximum NOTIFY yRangeChanged)
    Q_PROPERTY(double y1Minimum READ y1Minimum WRITE setY1Minimum NOTIFY y1RangeChanged)
    Q_PROPERTY(double y1Maximum READ y1Maximum WRITE setY1Maximum NOTIFY y1RangeChanged)
    /// @}
    /// Grid lines of the X and Y axes; Major by default.
    /// @{
    Q_PROPERTY(velograph::view::GridLines xGrid READ xGrid WRITE setXGrid NOTIFY gridChanged)
    Q_PROPERTY(velograph::view::GridLines yGrid READ yGrid WRITE setYGrid NOTIFY gridChanged)
    /// @}
    /// Each axis's scale (see setAxisScale); Linear by default.
    /// @{
    Q_PROPERTY(velograph::view::AxisScale xScale READ xScale WRITE setXScale NOTIFY scaleChanged)
    Q_PROPERTY(velograph::view::AxisScale yScale READ yScale WRITE setYScale NOTIFY scaleChanged)
    Q_PROPERTY(velograph::view::AxisScale y1Scale READ y1Scale WRITE setY1Scale NOTIFY scaleChanged)
    /// @}
    /// One data unit the same length on both axes while pictures are shown; off by default.
    Q_PROPERTY(bool bitmapMode READ bitmapMode WRITE setBitmapMode NOTIFY bitmapModeChanged)
    /// Tolerance bands (an upper and a lower limit) filled with bandFillColor; off by default.
    Q_PROPERTY(bool bandFilled READ bandFilled WRITE setBandFilled NOTIFY bandFilledChanged)
    /// Smooth edges for curves, limits and bands; on by default.
    Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased NOTIFY antialiasedChanged)
    /// The X range slides with the newest point of the curves as points are appended, keeping its
    /// width, until the user zooms or pans; resetting the view (Home) returns to following. Off
    /// by default.
    Q_PROPERTY(bool followsNewest READ followsNewest WRITE setFollowsNewest NOTIFY followsNewestChanged)
    /// The plot's colours (see ColorRole for each one's default); alpha is ignored.
    /// @{
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor plotAreaColor READ plotAreaColor WRITE setPlotAreaColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor axesColor READ axesColor WRITE setAxesColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor bandFillColor READ bandFillColor WRITE setBandFillColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor measureColor READ measureColor WRITE setMeasureColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor outsideColor READ outsideColor WRITE setOutsideColor NOTIFY colorsChanged)
    /// @}
    /// Where the legend goes; None (no legend) by default.
    Q_PROPERTY(velograph::view::LegendPosition legendPosition READ legendPosition WRITE setLegendPosition
            NOTIFY legendPositionChanged)

public:
    /// A plot with the model's defaults.
    explicit PlotWidget(QWidget* parent = nullptr);
    /// A plot with the settings stored for it, applied before anything else sees it.
    explicit PlotWidget(const model::PlotSettings& settings, QWidget* parent = nullptr);
    ~PlotWidget() override;

    /// Properties.
    /// The plot; shared with the object model, which keeps it alive while programs hold objects.
    const std::shared_ptr<model::Plot>& plot() const { return plot_; }
    /// The control's object model: the object programs reach by member number.
    const ObjectRef& root() const { return root_; }
    /// Where the control's events go; none by default. Not owned; must outlive the widget or be
    /// reset to null first.
    /// @{
    void setEventSink(EventSink* sink) { sink_ = sink; }
    EventSink* eventSink() const { return sink_; }
    /// @}
    /// Whether the control raises events (pointer, distance text, setting changed, tick); off
    /// until the host turns it on after the window's Load handler.
    /// @{
    void setEventsEnabled(bool on);
    bool eventsEnabled() const { return eventsEnabled_; }
    /// @}
    /// Whether the ticker's timer runs: while events are on and the plot's ticker is enabled.
    bool tickerRunning() const { return ticker_.isActive(); }
    /// The timer's period in milliseconds while it runs, 0 while it does not.
    int tickerInterval() const { return ticker_.isActive() ? ticker_.interval() : 0; }
    /// The measuring line as shown now (data units and readout).
    const Measurement& measurement() const { return measurement_; }

    /// Operations: the user's commands, also reachable from the context menu and keys.
    void resetView();
    /// Switches the bitmap mode as the user does, raising SettingChanged(10).
    void toggleBitmapModeByUser();
    /// The control as it looks now, at `pixelRatio` device pixels per logical pixel.
    QImage renderImage(double pixelRatio = 1.0);
    /// Every curve's points as tab-separated text: a header of names, then x and y per point; at
    /// most DataCopy::MaxPoints points in all.
    QString dataText() const;
    /// Copy image (PNG) and copy data (dataText) to the clipboard.
    /// @{
    void copyImage();
    void copyData();
    /// @}
    /// The context menu as the user sees it at a right click.
    QMenu* contextMenu();
    /// Starts measuring with the keys, both ends at the plot's centre (as key M does).
    void beginKeyboardMeasure();
    /// Runs one of the control's own commands (`name` as the user knows it). Nothing it throws
    /// escapes: a failure is shown in a message box, and the program goes on.
    void runCommand(const QString& name, const std::function<void()>& command);

    /// The Qt face (plot_api.cpp). Data is copied; a call with data it refuses (a limit whose x
    /// falls, x and y of different sizes, a non-finite x0) throws velograph::model::ModelError
    /// naming the fault and changes nothing. The widget owns every handle (see plot_handles.h).
    /// A curve with x of point i = x0 + i·dx (0 + i·1 when not given), or with explicit x of the
    /// same size as y.
    /// @{
    CurveHandle* addCurve(const QString& name, Values y);
    CurveHandle* addCurve(const QString& name, double x0, double dx, Values y);
    CurveHandle* addCurve(const QString& name, Values x, Values y);
    /// @}
    /// A limit of the plot, judging every curve, drawn and active; x must not decrease.
    LimitHandle* addLimit(const QString& name, Values x, Values y, LimitKind kind);
    /// A marker at (x, y), data units, without an arrow.
    MarkerHandle* addMarker(double x, double y, const QColor& color, MarkerStyle style);
    /// What the plot holds, in the order added through either face; null when out of range.
    /// @{
    int curveCount() const;
    CurveHandle* curve(int index);
    int limitCount() const;
    LimitHandle* limit(int index);
    int markerCount() const;
    MarkerHandle* marker(int index);
    /// @}
    /// Fits X and Y to everything in the plot, Y with 5% room; ends the user's zoom.
    void rescale();
    /// An axis's range, data units (finite); 0..1 by default.
    /// @{
    void setRange(Axis axis, double minimum, double maximum);
    double minimum(Axis axis) const;
    double maximum(Axis axis) const;
    /// @}
    /// An axis's grid lines; Major by default.
    /// @{
    void setGrid(Axis axis, GridLines grid);
    GridLines grid(Axis axis) const;
    /// @}
    /// An axis's scale; Linear by default. On a Logarithmic axis the ticks are at decades with
    /// minor ticks at 2..9 (fewer as decades crowd), zoom and pan work in decades, and points
    /// with values <= 0 are gaps in their curve, as NaN is. The range is kept as set: an end <= 0
    /// is shown as a thousandth of the other end, a range with no end > 0 as 1..10, and rescale()
    /// fits the positive values only. A DateTime axis reads its values as seconds since 1970 and
    /// ticks at calendar steps from a millisecond to years, in the axis's time zone; it zooms in to
    /// a few milliseconds at today's dates, where a linear axis stops at about 0.2 s.
    /// @{
    void setAxisScale(Axis axis, AxisScale scale);
    AxisScale axisScale(Axis axis) const;
    void setAxisTimeZone(Axis axis, AxisTimeZone zone);
    AxisTimeZone axisTimeZone(Axis axis) const;
    /// @}
    /// One of the plot's texts; empty (not drawn) by default.
    /// @{
    void setText(TextRole role, const QString& text);
    QString text(TextRole role) const;
    /// @}
    /// One of the plot's colours (see ColorRole for the defaults); alpha is ignored.
    void setColor(ColorRole role, const QColor& color);
    /// The colour as drawn now (a desktop colour resolved from the widget's palette).
    QColor color(ColorRole role) const;
    /// The tick() signal every `ms` milliseconds (1..32767) while ticking is on; 1000 and off by
    /// default.
    /// @{
    void setTickInterval(int ms);
    int tickInterval() const;
    void setTicking(bool on);
    bool ticking() const;
    /// @}

    /// Whether the X range follows the newest point (see the property; plot_live.cpp): it slides
    /// at the next paint after new points. Turning it on ends the user's zoom or pan and slides
    /// the range at once.
    /// @{
    void setFollowsNewest(bool on);
    bool followsNewest() const { return followsNewest_; }
    /// @}

    /// The text properties' accessors: setText and text of the matching TextRole.
    /// @{
    QString title() const { return text(TextRole::Title); }
    void setTitle(const QString& t) { setText(TextRole::Title, t); }
    QString xTitle() const { return text(TextRole::XTitle); }
    void setXTitle(const QString& t) { setText(TextRole::XTitle, t); }
    QString yTitle() const { return text(TextRole::YTitle); }
    void setYTitle(const QString& t) { setText(TextRole::YTitle, t); }
    QString y1Title() const { return text(TextRole::Y1Title); }
    void setY1Title(const QString& t) { setText(TextRole::Y1Title, t); }
    QString xUnit() const { return text(TextRole::XUnit); }
    void setXUnit(const QString& t) { setText(TextRole::XUnit, t); }
    QString yUnit() const { return text(TextRole::YUnit); }
    void setYUnit(const QString& t) { setText(TextRole::YUnit, t); }
    QString y1Unit() const { return text(TextRole::Y1Unit); }
    void setY1Unit(const QString& t) { setText(TextRole::Y1Unit, t); }
    /// @}
    /// The range properties' accessors: setRange, minimum and maximum of the matching Axis.
    /// @{
    double xMinimum() const { return minimum(Axis::X); }
    void setXMinimum(double v) { setRange(Axis::X, v, maximum(Axis::X)); }
    double xMaximum() const { return maximum(Axis::X); }
    void setXMaximum(double v) { setRange(Axis::X, minimum(Axis::X), v); }
    double yMinimum() const { return minimum(Axis::Y); }
    void setYMinimum(double v) { setRange(Axis::Y, v, maximum(Axis::Y)); }
    double yMaximum() const { return maximum(Axis::Y); }
    void setYMaximum(double v) { setRange(Axis::Y, minimum(Axis::Y), v); }
    double y1Minimum() const { return minimum(Axis::Y1); }
    void setY1Minimum(double v) { setRange(Axis::Y1, v, maximum(Axis::Y1)); }
    double y1Maximum() const { return maximum(Axis::Y1); }
    void setY1Maximum(double v) { setRange(Axis::Y1, minimum(Axis::Y1), v); }
    /// @}
    /// The grid properties' accessors: setGrid and grid of the matching Axis.
    /// @{
    GridLines xGrid() const { return grid(Axis::X); }
    void setXGrid(GridLines g) { setGrid(Axis::X, g); }
    GridLines yGrid() const { return grid(Axis::Y); }
    void setYGrid(GridLines g) { setGrid(Axis::Y, g); }
    /// @}
    /// The scale properties' accessors: setAxisScale and axisScale of the matching Axis.
    /// @{
    AxisScale xScale() const { return axisScale(Axis::X); }
    void setXScale(AxisScale s) { setAxisScale(Axis::X, s); }
    AxisScale yScale() const { return axisScale(Axis::Y); }
    void setYScale(AxisScale s) { setAxisScale(Axis::Y, s); }
    AxisScale y1Scale() const { return axisScale(Axis::Y1); }
    void setY1Scale(AxisScale s) { setAxisScale(Axis::Y1, s); }
    /// @}
    /// The bitmapMode property's accessors.
    /// @{
    bool bitmapMode() const;
    void setBitmapMode(bool on);
    /// @}
    /// The bandFilled property's accessors.
    /// @{
    bool bandFilled() const;
    void setBandFilled(bool on);
    /// @}
    /// The antialiased property's accessors.
    /// @{
    bool antialiased() const;
    void setAntialiased(bool on);
    /// @}
    /// The colour properties' accessors: setColor and color of the matching ColorRole.
    /// @{
    QColor backgroundColor() const { return color(ColorRole::Background); }
    void setBackgroundColor(const QColor& c) { setColor(ColorRole::Background, c); }
    QColor plotAreaColor() const { return color(ColorRole::PlotArea); }
    void setPlotAreaColor(const QColor& c) { setColor(ColorRole::PlotArea, c); }
    QColor axesColor() const { return color(ColorRole::Axes); }
    void setAxesColor(const QColor& c) { setColor(ColorRole::Axes, c); }
    QColor gridColor() const { return color(ColorRole::Grid); }
    void setGridColor(const QColor& c) { setColor(ColorRole::Grid, c); }
    QColor textColor() const { return color(ColorRole::Text); }
    void setTextColor(const QColor& c) { setColor(ColorRole::Text, c); }
    QColor bandFillColor() const { return color(ColorRole::BandFill); }
    void setBandFillColor(const QColor& c) { setColor(ColorRole::BandFill, c); }
    QColor measureColor() const { return color(ColorRole::Measure); }
    void setMeasureColor(const QColor& c) { setColor(ColorRole::Measure, c); }
    QColor outsideColor() const { return color(ColorRole::Outside); }
    void setOutsideColor(const QColor& c) { setColor(ColorRole::Outside, c); }
    /// @}

    /// The legend, saving and printing (plot_output.cpp).
    /// Where the legend goes; None by default. A click on a curve's entry hides or shows the curve
    /// (CurveHandle::setVisible); the entries of limits and bands only tell what they are.
    /// @{
    void setLegendPosition(LegendPosition position);
    LegendPosition legendPosition() const { return legendPosition_; }
    /// @}
    /// The legend as laid out now: its entries in order, and where each one is.
    const Legend& legend() const { return legend_; }
    /// Saves the control as it is shown (zoom, measuring line and legend included) to `path`, in
    /// the format its suffix names: .png at `size` logical pixels (the widget's own size when
    /// not given) times `pixelRatio`, .svg and .pdf as vectors of `size` (a PDF page that size at 96
    /// logical pixels per inch; the pixel ratio does not apply). Curves are drawn decimated, as on
    /// the screen. The file is written beside its name and renamed once complete: on any error
    /// nothing is left behind, and a file that was there is unchanged.
    SaveError save(const QString& path, QSize size = {}, double pixelRatio = 1.0);
    /// Prints the control on one page of `printer`, as large as fits with its aspect kept, centred;
    /// false when the printer could not start. The printer's resolution is set to 96 dots per inch,
    /// the screen's, so that texts keep their size against the plot.
    bool print(QPrinter* printer);
    /// The user's Save as… (a file dialog; a failure is shown in a message box) and Print… (the
    /// print dialog), as the context menu and the keys Ctrl+S and Ctrl+P run them.
    /// @{
    void saveByUser();
    void printByUser();
    /// @}
    /// Paints the control laid out for `size` logical pixels (legend included) from the painter's
    /// origin: what save() and print() draw.
    void paintControl(QPainter& painter, QSizeF size);

signals:
    // What the user does, raised whether or not the object model's events are on.
    /// The pointer moved: where, in the control's logical pixels and in data units of X and Y.
    void pointerMoved(QPointF pixel, QPointF value);
    /// The measuring line moved, or the user let go of it (finished): its ends and their
    /// distance, data units.
    /// @{
    void measureChanged(QPointF from, QPointF to, double distance);
    void measureFinished(QPointF from, QPointF to, double distance);
    /// @}
    /// The user zoomed, panned or reset the view: the X and Y ranges shown now.
    void viewChanged(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    /// The user switched the bitmap mode (key B or the context menu).
    void bitmapModeChangedByUser(bool on);
    /// Every tickInterval while ticking is on and something is connected here or events are on.
    void tick();

    /// A property changed, through either face or by the user; once per change.
    /// @{
    void titleChanged(const QString& text);
    void xTitleChanged(const QString& text);
    void yTitleChanged(const QString& text);
    void y1TitleChanged(const QString& text);
    void xUnitChanged(const QString& text);
    void yUnitChanged(const QString& text);
    void y1UnitChanged(const QString& text);
    void xRangeChanged(double minimum, double maximum);
    void yRangeChanged(double minimum, double maximum);
    void y1RangeChanged(double minimum, double maximum);
    void gridChanged();
    /// An axis's scale or time zone changed.
    void scaleChanged();
    void bitmapModeChanged(bool on);
    void bandFilledChanged(bool on);
    void antialiasedChanged(bool on);
    void followsNewestChanged(bool on);
    void colorsChanged();
    void legendPositionChanged(velograph::view::LegendPosition position);
    /// @}

protected:
    /// Qt's event handlers: painting, the user's mouse and keys, and the count of connections to
    /// tick() (a tick runs only while someone listens).
    /// @{
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    /// @}

private:
    struct QtFace;
    friend class CurveHandle;  // a curve's own limits get their handles here too
    void init();
    void onChange(model::Change change);
    void tellScreenReaders();
    // Lays the control out for the plot as it is and stores the plot area in the plot.
    void relayout();
    // Paints the control as laid out now: the plot, then the legend over it.
    void paintLaidOut(QPainter& painter);
    // Hides or shows the curve whose legend entry is at `point`; false when there is none.
    bool toggleCurveAt(QPointF point);
    void updateTicker();
    // Each action as one of the control's own commands (see runCommand).
    void carryOut(const std::vector<Action>& actions);
    void carryOut(const Action& action);
    // Raises an event while events are enabled; its by-reference arguments come back in `args`.
    template <class Args>
    void raise(Args& args)
    {
        if (eventsEnabled_ && sink_)
            event::raise(*sink_, args);
    }
    QPointF dataPoint(QPointF pixel) const;
    QRectF plotAreaRect() const;
    // The Qt face's part of init, of a change of the plot and of the user's actions.
    void initQtFace();
    void notifyProperties(model::Change change);
    void emitViewChanged();
    bool tickListened() const;
    // The one handle of each thing the plot holds, made when first asked for.
    CurveHandle* handleFor(const std::shared_ptr<model::Curve>& curve);
    LimitHandle* handleFor(const std::shared_ptr<model::Limit>& limit);
    MarkerHandle* handleFor(const std::shared_ptr<model::Marker>& marker);
    // While following: the X range moved to end at the newest point, its width kept. New
    // points only mark it as due, and the next paint moves it once, however many came.
    void followNewest();

    std::shared_ptr<model::Plot> plot_;
    ObjectRef root_;
    EventSink* sink_ = nullptr;
    PlotRenderer renderer_;
    Interaction interaction_;
    Measurement measurement_;
    QTimer ticker_;
    QTimer accessibilityTimer_;  // tells screen readers of changes, a few times a second at most
    QMenu* menu_ = nullptr;
    // Where the parts go, made at every change that may move them and handed to each paint.
    PlotLayout layout_;
    KeptAxisLabels keptLabels_;
    LegendPosition legendPosition_ = LegendPosition::None;
    Legend legend_;  // laid out with layout_
    // A repaint has been asked for since the last paint: the thousands of changes a handler may
    // make in a row (every arrow of a grid) then ask Qt once, not once each.
    bool repaintPending_ = false;
    bool eventsEnabled_ = false;
    bool followsNewest_ = false;
    bool followDue_ = false;
    std::shared_ptr<QtFace> face_;  // handles and the properties as last reported
};

} // namespace velograph::view
