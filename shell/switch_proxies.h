#pragma once
// On/off settings: a Switch, and the plot's Options that hold the main switch.

#include "shell/proxy.h"

namespace shell {

class Switch : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Switch, name); }

public:
    using Proxy::Proxy;

    // Set as a boolean or as a 16-bit integer (non-zero is on), as the caller has it.
    void On(Flag on) const { put(member("On"), on); }
    void On(I2 on) const { put(member("On"), on); }
    bool On() const { return asBool(get(member("On")), member("On")); }
};

class Options : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Options, name); }

public:
    using Proxy::Proxy;

    // When on, the band between each list's lower and upper limits is filled.
    shell::Switch MainSwitch() const { return shell::Switch{asObject(get(member("MainSwitch")), member("MainSwitch"))}; }
};

} // namespace shell
