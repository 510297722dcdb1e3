#include "recording_host.h"

#include "shell/plot_binding.h"

#include <QWidget>

#include <stdexcept>

namespace testsupport {
namespace {

class RecordingBinding : public shell::PlotBinding {
public:
    RecordingBinding(QWidget* hosted, velograph::ObjectRef root, velograph::EventSink*& sink)
        : PlotBinding(hosted), root_(std::move(root)), sink_(sink)
    {
    }

    velograph::ObjectRef object() const override { return root_; }
    void setEventSink(velograph::EventSink* sink) override { sink_ = sink; }
    velograph::EventSink* eventSink() const override { return sink_; }

private:
    velograph::ObjectRef root_;
    velograph::EventSink*& sink_;
};

} // namespace

forms::HostFactory RecordingHost::hosts()
{
    return [this](const forms::WidgetDesign&, QWidget* parent) -> QWidget* {
        auto* widget = new QWidget(parent);
        new RecordingBinding(widget, recorder.root(), sink_);
        return widget;
    };
}

velograph::EventSink& RecordingHost::sink() const
{
    if (!sink_)
        throw std::logic_error("no window has bound the recording control yet");
    return *sink_;
}

} // namespace testsupport
