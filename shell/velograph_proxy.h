#pragma once
// The plot control as the programs speak to it: Velograph1.CurveList().Add(...). Every call
// crosses Object::invoke with the member numbers of velograph/dispatch/members.h and exactly the
// argument types the caller gives.

#include "shell/axis_proxies.h"
#include "shell/bitmap_list_proxy.h"
#include "shell/color_text_proxies.h"
#include "shell/curve_proxies.h"
#include "shell/limit_proxies.h"
#include "shell/marker_proxies.h"
#include "shell/proxy.h"
#include "shell/switch_proxies.h"
#include "shell/ticker_proxy.h"

namespace shell {

class Velograph : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Velograph, name); }

public:
    using Proxy::Proxy;

    shell::ColorList ColorList() const { return shell::ColorList{sub(member("ColorList"))}; }
    shell::TextList TextList() const { return shell::TextList{sub(member("TextList"))}; }
    shell::Options Options() const { return shell::Options{sub(member("Options"))}; }
    shell::Axes Axes() const { return shell::Axes{sub(member("Axes"))}; }
    shell::CurveList CurveList() const { return shell::CurveList{sub(member("CurveList"))}; }
    // The plot's own limits, which judge every curve.
    shell::LimitList LimitList() const { return shell::LimitList{sub(member("LimitList"))}; }
    shell::BitmapList BitmapList() const { return shell::BitmapList{sub(member("BitmapList"))}; }
    shell::MarkerList MarkerList() const { return shell::MarkerList{sub(member("MarkerList"))}; }
    shell::Ticker Ticker() const { return shell::Ticker{sub(member("Ticker"))}; }

private:
    velograph::ObjectRef sub(const velograph::dispatch::Member& m) const { return asObject(get(m), m); }
};

} // namespace shell
