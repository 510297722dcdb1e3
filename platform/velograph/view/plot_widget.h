#pragma once
// The Velograph control as a widget: it owns a plot (shared with whoever holds its object
// model), paints it, turns the user's mouse and keys into the control's events and offers the
// control's own commands (zoom, pan, measure, context menu).
//
// A host makes it with the window's stored settings, hands root() to the program, sets the
// event sink, and turns events on once the window's Load handler has returned.

#include "velograph/export.h"

#include "interaction.h"
#include "measure_item.h"
#include "plot_layout.h"
#include "plot_renderer.h"

#include "velograph/dispatch/event_args.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/plot.h"
#include "velograph/model/plot_settings.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace velograph::view {

class VELOGRAPH_EXPORT PlotWidget : public QWidget {
    Q_OBJECT

public:
    // A plot with the model's defaults.
    explicit PlotWidget(QWidget* parent = nullptr);
    // A plot with the settings stored for it, applied before anything else sees it.
    explicit PlotWidget(const model::PlotSettings& settings, QWidget* parent = nullptr);
    ~PlotWidget() override;

    // Properties.
    // The plot; shared with the object model, which keeps it alive while programs hold objects.
    const std::shared_ptr<model::Plot>& plot() const { return plot_; }
    // The control's object model: the object programs reach by member number.
    const ObjectRef& root() const { return root_; }
    // Where the control's events go; none by default. Not owned; must outlive the widget or be
    // reset to null first.
    void setEventSink(EventSink* sink) { sink_ = sink; }
    EventSink* eventSink() const { return sink_; }
    // Whether the control raises events (pointer, distance text, setting changed, tick); off
    // until the host turns it on after the window's Load handler.
    void setEventsEnabled(bool on);
    bool eventsEnabled() const { return eventsEnabled_; }
    // Whether the ticker's timer runs: while events are on and the plot's ticker is enabled.
    bool tickerRunning() const { return ticker_.isActive(); }
    // The timer's period in milliseconds while it runs, 0 while it does not.
    int tickerInterval() const { return ticker_.isActive() ? ticker_.interval() : 0; }
    // The measuring line as shown now (data units and readout).
    const Measurement& measurement() const { return measurement_; }

    // Operations: the user's commands, also reachable from the context menu and keys.
    void resetView();
    // Switches the bitmap mode as the user does, raising SettingChanged(10).
    void toggleBitmapModeByUser();
    // The control as it looks now, at `pixelRatio` device pixels per logical pixel.
    QImage renderImage(double pixelRatio = 1.0);
    // Every curve's points as tab-separated text: a header of names, then x and y per point; at
    // most DataCopy::MaxPoints points in all.
    QString dataText() const;
    // Copy image (PNG) and copy data to the clipboard.
    void copyImage();
    void copyData();
    // The context menu as the user sees it at a right click.
    QMenu* contextMenu();
    // Starts measuring with the keys, both ends at the plot's centre (as key M does).
    void beginKeyboardMeasure();
    // Runs one of the control's own commands (`name` as the user knows it). Nothing it throws
    // escapes: a failure is shown in a message box, and the program goes on.
    void runCommand(const QString& name, const std::function<void()>& command);

protected:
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

private:
    void init();
    void onChange(model::Change change);
    void tellScreenReaders();
    // Lays the control out for the plot as it is and stores the plot area in the plot.
    void relayout();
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
    // A repaint has been asked for since the last paint: the thousands of changes a handler may
    // make in a row (every arrow of a grid) then ask Qt once, not once each.
    bool repaintPending_ = false;
    bool eventsEnabled_ = false;
};

} // namespace velograph::view
