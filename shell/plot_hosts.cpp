// The real plot control in a window's host: the control widget with the settings stored for
// every window's plot, bound to the program through its object model and its event sink.

#include "shell/plot_binding.h"
#include "shell/program_window.h"
#include "shell/stored_plot_settings.h"

#include "velograph/view/plot_widget.h"

#include <QEvent>

namespace shell {
namespace {

class ViewBinding : public PlotBinding {
public:
    explicit ViewBinding(velograph::view::PlotWidget* plot)
        : PlotBinding(plot)
        , plot_(plot)
    {
        // The window is shown only after its Load handler has returned: from then on the
        // control may raise its events (a tick that came during Load would run a handler
        // before the window is set up).
        plot->installEventFilter(this);
    }

    velograph::ObjectRef object() const override { return plot_->root(); }
    void setEventSink(velograph::EventSink* sink) override { plot_->setEventSink(sink); }
    velograph::EventSink* eventSink() const override { return plot_->eventSink(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == plot_ && event->type() == QEvent::Show && !plot_->eventsEnabled())
            plot_->setEventsEnabled(true);
        return false;
    }

private:
    velograph::view::PlotWidget* plot_;
};

} // namespace

forms::HostFactory plotHosts()
{
    return [](const forms::WidgetDesign& design, QWidget* parent) -> QWidget* {
        auto* plot = new velograph::view::PlotWidget(storedPlotSettings(), parent);
        plot->setObjectName(QString::fromStdString(design.name));
        new ViewBinding(plot);
        return plot;
    };
}

} // namespace shell
