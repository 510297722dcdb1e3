#include "velograph/proxies/plot_events.h"

#include "velograph/dispatch/event_args.h"

namespace velograph::proxies {
namespace {

namespace event = velograph::event;

// Unpacks the event's arguments, runs the handler on them and writes the by-reference ones back.
template <class Args, class Handler>
void deliver(std::span<velograph::Variant> args, Handler&& handler)
{
    Args unpacked = event::unpack<Args>(args);
    handler(unpacked);
    event::writeBack(unpacked, args);
}

} // namespace

void PlotEvents::raise(int number, std::span<velograph::Variant> args)
{
    switch (number) {
    case event::PointerMoveArgs::number:
        if (PointerMove)
            deliver<event::PointerMoveArgs>(args, [this](event::PointerMoveArgs& e) {
                I4 x{e.x}, y{e.y};
                PointerMove(x, y);
                e.x = x.value;
                e.y = y.value;
            });
        return;
    case event::DistanceTextArgs::number:
        if (DistanceText)
            deliver<event::DistanceTextArgs>(args, [this](event::DistanceTextArgs& e) {
                DistanceText(e.x1, e.x2, e.y1, e.y2, e.text);
            });
        return;
    case event::SettingChangedArgs::number:
        if (SettingChanged)
            deliver<event::SettingChangedArgs>(args, [this](event::SettingChangedArgs& e) { SettingChanged(I4{e.code}); });
        return;
    case event::TickArgs::number:
        if (Tick)
            deliver<event::TickArgs>(args, [this](event::TickArgs&) { Tick(); });
        return;
    default: return;
    }
}

} // namespace velograph::proxies
