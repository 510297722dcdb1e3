#include "raise_event.h"

#include "velograph/dispatch/event_args.h"

namespace shell {

namespace event = velograph::event;

PointerPosition raisePointerMove(velograph::EventSink& sink, I4 x, I4 y)
{
    event::PointerMoveArgs e{.x = x.value, .y = y.value};
    event::raise(sink, e);
    return {I4{e.x}, I4{e.y}};
}

std::string raiseDistanceText(velograph::EventSink& sink, double a, double b, double c, double d)
{
    event::DistanceTextArgs e{.button = 2, .x1 = a, .x2 = b, .y1 = c, .y2 = d};
    event::raise(sink, e);
    return e.text;
}

void raiseSettingChanged(velograph::EventSink& sink, I4 code)
{
    event::SettingChangedArgs e{.code = code.value};
    event::raise(sink, e);
}

void raiseTick(velograph::EventSink& sink)
{
    event::TickArgs e;
    event::raise(sink, e);
}

} // namespace shell
