#pragma once
// Curves: the plot's curve list and its curves.

#include "shell/curve_data_proxy.h"
#include "shell/limit_proxies.h"
#include "shell/proxy.h"

namespace shell {

class Curve : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Curve, name); }

public:
    using Proxy::Proxy;

    shell::CurveData Data() const { return shell::CurveData{asObject(get(member("Data")), member("Data"))}; }
    // Whether the curve lies within the plot's limits and its own.
    bool WithinLimits() const { return asBool(get(member("WithinLimits")), member("WithinLimits")); }
    // The curve's own limits, judged together with the plot's.
    shell::LimitList LimitList() const
    {
        return shell::LimitList{asObject(get(member("LimitList")), member("LimitList"))};
    }
};

class CurveList : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::CurveList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    shell::Curve Item(I2 index) const { return shell::Curve{asObject(get(member("Item"), index), member("Item"))}; }
    // x of point i is x0 + i * dx; count -1 takes all of y.
    shell::Curve Add(std::string_view name, double x0, double dx, const Values& y, I4 count) const
    {
        return shell::Curve{asObject(call(member("Add"), name, x0, dx, y, count), member("Add"))};
    }
};

} // namespace shell
