#include "settings_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<SwitchObject> switchHandlers[] = {
    {"On", [](SwitchObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.value().setOn(args.boolean(0, "on"));
             return {};
         }
         return self.value().on();
     }},
};

constexpr Handler<OptionsObject> optionsHandlers[] = {
    {"MainSwitch", [](OptionsObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.mainSwitch());
     }},
};

constexpr Handler<TickerObject> tickerHandlers[] = {
    {"Interval", [](TickerObject& self, const CallArguments& args, Kind) -> Variant {
         self.ticker().setInterval(args.i2(0, "interval"));
         return {};
     }},
    {"Enabled", [](TickerObject& self, const CallArguments& args, Kind) -> Variant {
         self.ticker().setEnabled(args.boolean(0, "enabled"));
         return {};
     }},
};

} // namespace

static_assert(handlesEveryRow<SwitchObject>(members::Switch, switchHandlers));
const std::span<const Handler<SwitchObject>> SwitchObject::handlers = switchHandlers;
static_assert(handlesEveryRow<OptionsObject>(members::Options, optionsHandlers));
const std::span<const Handler<OptionsObject>> OptionsObject::handlers = optionsHandlers;
static_assert(handlesEveryRow<TickerObject>(members::Ticker, tickerHandlers));
const std::span<const Handler<TickerObject>> TickerObject::handlers = tickerHandlers;

} // namespace velograph::dispatch
