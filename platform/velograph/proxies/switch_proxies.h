#pragma once
// On/off settings: a Switch, and the plot's Options that hold the main switch.

#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// An on/off setting.
class Switch : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Switch, name); }

public:
    using Proxy::Proxy;

    // Set as a boolean or as a 16-bit integer (non-zero is on), as the caller has it.
    void On(Flag on) const { put(member("On"), on); }
    void On(I2 on) const { put(member("On"), on); }
    bool On() const { return asBool(get(member("On")), member("On")); }
};

// The plot's options: the main switch of band filling.
class Options : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Options, name); }

public:
    using Proxy::Proxy;

    // When on, the band between each list's lower and upper limits is filled.
    proxies::Switch MainSwitch() const { return proxies::Switch{asObject(get(member("MainSwitch")), member("MainSwitch"))}; }
};

} // namespace velograph::proxies
