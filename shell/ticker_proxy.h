#pragma once
// The plot's ticker, which raises Tick periodically while enabled.

#include "shell/proxy.h"

namespace shell {

class Ticker : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Ticker, name); }

public:
    using Proxy::Proxy;

    // Milliseconds between ticks, 1..32767.
    void Interval(I2 interval) const { put(member("Interval"), interval); }
    void Enabled(Flag enabled) const { put(member("Enabled"), enabled); }
};

} // namespace shell
