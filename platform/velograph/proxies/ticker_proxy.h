#pragma once
// The plot's ticker, which raises Tick periodically while enabled.

#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// The plot's ticker, which raises Tick every Interval milliseconds while enabled.
class Ticker : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Ticker, name); }

public:
    using Proxy::Proxy;

    // Milliseconds between ticks, 1..32767.
    void Interval(I2 interval) const { put(member("Interval"), interval); }
    void Enabled(Flag enabled) const { put(member("Enabled"), enabled); }
};

} // namespace velograph::proxies
