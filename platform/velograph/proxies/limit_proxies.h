#pragma once
// Limits: a limit list (the plot's own or a curve's) and its limit curves.

#include "velograph/proxies/curve_data_proxy.h"
#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// One limit: its data and whether its name is shown.
class Limit : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Limit, name); }

public:
    using Proxy::Proxy;

    proxies::CurveData Data() const { return proxies::CurveData{asObject(get(member("Data")), member("Data"))}; }
    // Whether the limit's name is shown at its right end.
    void ShowName(Flag show) const { put(member("ShowName"), show); }
};

// The limits of the plot or of one curve, in the order they were added.
class LimitList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::LimitList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    proxies::Limit Item(I4 index) const { return proxies::Limit{asObject(get(member("Item"), index), member("Item"))}; }
    // kind 1 an upper, 2 a lower limit; x must not decrease.
    proxies::Limit Add(std::string_view name, const Values& x, const Values& y, I4 count, I4 kind, Flag visible,
        Flag active) const
    {
        return proxies::Limit{asObject(call(member("Add"), name, x, y, count, kind, visible, active), member("Add"))};
    }
    // Moves every limit of the list up by `offset`.
    void ApplyOffset(double offset) const { call(member("ApplyOffset"), offset); }
};

} // namespace velograph::proxies
