#pragma once
// Curves: the plot's curve list and its curves.

#include "velograph/proxies/curve_data_proxy.h"
#include "velograph/proxies/limit_proxies.h"
#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// One curve of the plot: its data, whether it meets its limits, its own limits.
class Curve : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Curve, name); }

public:
    using Proxy::Proxy;

    proxies::CurveData Data() const { return proxies::CurveData{asObject(get(member("Data")), member("Data"))}; }
    // Whether the curve lies within the plot's limits and its own.
    bool WithinLimits() const { return asBool(get(member("WithinLimits")), member("WithinLimits")); }
    // The curve's own limits, judged together with the plot's.
    proxies::LimitList LimitList() const
    {
        return proxies::LimitList{asObject(get(member("LimitList")), member("LimitList"))};
    }
};

// The plot's curves, in the order they were added.
class CurveList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::CurveList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    proxies::Curve Item(I2 index) const { return proxies::Curve{asObject(get(member("Item"), index), member("Item"))}; }
    // x of point i is x0 + i * dx; count -1 takes all of y.
    proxies::Curve Add(std::string_view name, double x0, double dx, const Values& y, I4 count) const
    {
        return proxies::Curve{asObject(call(member("Add"), name, x0, dx, y, count), member("Add"))};
    }
};

} // namespace velograph::proxies
