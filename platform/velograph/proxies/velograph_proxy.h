#pragma once
// The plot control as the programs speak to it: Velograph1.CurveList().Add(...). Every call
// crosses Object::invoke with the member numbers of velograph/dispatch/members.h and exactly the
// argument types the caller gives.

#include "velograph/proxies/axis_proxies.h"
#include "velograph/proxies/bitmap_list_proxy.h"
#include "velograph/proxies/color_text_proxies.h"
#include "velograph/proxies/curve_proxies.h"
#include "velograph/proxies/limit_proxies.h"
#include "velograph/proxies/marker_proxies.h"
#include "velograph/proxies/proxy.h"
#include "velograph/proxies/switch_proxies.h"
#include "velograph/proxies/ticker_proxy.h"

namespace velograph::proxies {

// The plot itself, the root of the object model: its lists, axes, options and ticker.
class Velograph : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Velograph, name); }

public:
    using Proxy::Proxy;

    proxies::ColorList ColorList() const { return proxies::ColorList{sub(member("ColorList"))}; }
    proxies::TextList TextList() const { return proxies::TextList{sub(member("TextList"))}; }
    proxies::Options Options() const { return proxies::Options{sub(member("Options"))}; }
    proxies::Axes Axes() const { return proxies::Axes{sub(member("Axes"))}; }
    proxies::CurveList CurveList() const { return proxies::CurveList{sub(member("CurveList"))}; }
    // The plot's own limits, which judge every curve.
    proxies::LimitList LimitList() const { return proxies::LimitList{sub(member("LimitList"))}; }
    proxies::BitmapList BitmapList() const { return proxies::BitmapList{sub(member("BitmapList"))}; }
    proxies::MarkerList MarkerList() const { return proxies::MarkerList{sub(member("MarkerList"))}; }
    proxies::Ticker Ticker() const { return proxies::Ticker{sub(member("Ticker"))}; }

private:
    velograph::ObjectRef sub(const Member& m) const { return asObject(get(m), m); }
};

} // namespace velograph::proxies
