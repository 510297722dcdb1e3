#include "settings_objects.h"

namespace velograph::dispatch {

namespace {

const Member<SwitchObject> switchMembers[] = {
    {1, "On", Gets | Puts, 0, [](SwitchObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.value().setOn(args.boolean(0, "on"));
             return {};
         }
         return self.value().on();
     }},
};

const Member<OptionsObject> optionsMembers[] = {
    {1, "MainSwitch", Gets, 0, [](OptionsObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.mainSwitch());
     }},
};

const Member<TickerObject> tickerMembers[] = {
    {1, "Interval", Puts, 0, [](TickerObject& self, const Args& args, Kind) -> Variant {
         self.ticker().setInterval(args.i2(0, "interval"));
         return {};
     }},
    {2, "Enabled", Puts, 0, [](TickerObject& self, const Args& args, Kind) -> Variant {
         self.ticker().setEnabled(args.boolean(0, "enabled"));
         return {};
     }},
};

} // namespace

const std::span<const Member<SwitchObject>> SwitchObject::members = switchMembers;
const std::span<const Member<OptionsObject>> OptionsObject::members = optionsMembers;
const std::span<const Member<TickerObject>> TickerObject::members = tickerMembers;

} // namespace velograph::dispatch
