#pragma once
// Limits: a limit list (the plot's own or a curve's) and its limit curves.

#include "shell/curve_data_proxy.h"
#include "shell/proxy.h"

namespace shell {

class Limit : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::Limit, name); }

public:
    using Proxy::Proxy;

    shell::CurveData Data() const { return shell::CurveData{asObject(get(member("Data")), member("Data"))}; }
    // Whether the limit's name is shown at its right end.
    void ShowName(Flag show) const { put(member("ShowName"), show); }
};

class LimitList : public Proxy {
    static consteval velograph::dispatch::Member member(std::string_view name) { return velograph::dispatch::find(velograph::dispatch::members::LimitList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    shell::Limit Item(I4 index) const { return shell::Limit{asObject(get(member("Item"), index), member("Item"))}; }
    // kind 1 an upper, 2 a lower limit; x must not decrease.
    shell::Limit Add(std::string_view name, const Values& x, const Values& y, I4 count, I4 kind, Flag visible,
        Flag active) const
    {
        return shell::Limit{asObject(call(member("Add"), name, x, y, count, kind, visible, active), member("Add"))};
    }
    // Moves every limit of the list up by `offset`.
    void ApplyOffset(double offset) const { call(member("ApplyOffset"), offset); }
};

} // namespace shell
