#include "raise_event.h"

#include <array>

namespace shell {

using velograph::Variant;

PointerPosition raisePointerMove(velograph::EventSink& sink, I4 x, I4 y)
{
    Variant vx(x.value), vy(y.value);
    std::array<Variant, 4> args{Variant(std::int32_t{0}), Variant(std::int32_t{0}), Variant::ref(vx), Variant::ref(vy)};
    sink.raise(velograph::event::PointerMove, args);
    return {I4{vx.i4()}, I4{vy.i4()}};
}

std::string raiseDistanceText(velograph::EventSink& sink, double a, double b, double c, double d)
{
    Variant text(std::string{});
    std::array<Variant, 9> args{Variant(std::int32_t{2}), Variant(std::int32_t{0}), Variant(a), Variant(b), Variant(c),
        Variant(d), Variant(std::int32_t{0}), Variant(std::int32_t{0}), Variant::ref(text)};
    sink.raise(velograph::event::DistanceText, args);
    return text.string();
}

void raiseSettingChanged(velograph::EventSink& sink, I4 code)
{
    std::array<Variant, 1> args{Variant(code.value)};
    sink.raise(velograph::event::SettingChanged, args);
}

void raiseTick(velograph::EventSink& sink) { sink.raise(velograph::event::Tick, {}); }

} // namespace shell
