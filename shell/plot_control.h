#pragma once
// Velograph1 as a window holds it: a widget that the forms layer places and sizes like any
// other (Left, Top, Width, Height, Move), the control's object model (CurveList(), Axes() ...),
// and the slots of its events (Tick, PointerMove, DistanceText, SettingChanged), which reach the
// program through the window's gate, one handler at a time.

#include "forms/host.h"
#include "shell/proxies.h"

namespace shell {

class PlotControl : public forms::Host, public Velograph, public PlotEvents {
public:
    PlotControl(forms::Form& form, std::string_view name);
    ~PlotControl() override;

private:
    // Hands each event to the gate; an event that arrives while another handler runs is dropped.
    class GatedSink : public velograph::EventSink {
    public:
        explicit GatedSink(PlotControl& control) : control_(control) {}
        void raise(int event, std::span<velograph::Variant> args) override;

    private:
        PlotControl& control_;
    };

    GatedSink sink_{*this};
};

} // namespace shell
