#pragma once
// The control's events as typed handler slots. A window sets the slots it handles and hands the
// object to its control as the event sink; an event without a slot is ignored, as an event the
// program has no handler for. By-reference arguments that a handler changes go back to the
// control when the handler returns.

#include "velograph/export.h"

#include "velograph/dispatch/events.h"
#include "velograph/proxies/argument_types.h"

#include <functional>
#include <string>

namespace velograph::proxies {

class VELOGRAPH_EXPORT PlotEvents : public velograph::EventSink {
public:
    // The pointer moved to (x, y), in control pixels.
    std::function<void(I4& x, I4& y)> PointerMove;
    // A measuring line from (a, c) to (b, d), in data units; the handler words the readout.
    std::function<void(double a, double b, double c, double d, std::string& text)> DistanceText;
    // The user changed a setting; code 10 is the bitmap mode.
    std::function<void(I4 code)> SettingChanged;
    // The ticker's period has passed.
    std::function<void()> Tick;

    // Unpacks the arguments in the control's order; arguments of the wrong number or type are a
    // velograph::Error naming the event, not a guess.
    void raise(int event, std::span<velograph::Variant> args) override;
};

} // namespace velograph::proxies
