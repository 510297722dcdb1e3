#include "shell/plot_control.h"

#include "forms/form.h"
#include "shell/plot_binding.h"

namespace shell {

PlotControl::PlotControl(forms::Form& form, std::string_view name)
    : Host(form, name)
    , Velograph(PlotBinding::of(widget()).object())
{
    PlotBinding::of(widget()).setEventSink(&sink_);
}

PlotControl::~PlotControl()
{
    if (widget())
        PlotBinding::of(widget()).setEventSink(nullptr);
}

void PlotControl::GatedSink::raise(int event, std::span<velograph::Variant> args)
{
    // One captured reference keeps the handler within std::function's inline storage: a tick
    // allocates nothing on its way to the program.
    struct Call {
        PlotControl& control;
        int event;
        std::span<velograph::Variant> args;
    } call{control_, event, args};
    control_.form().deliver(forms::EventClass::Droppable,
        [&call] { call.control.PlotEvents::raise(call.event, call.args); });
}

} // namespace shell
