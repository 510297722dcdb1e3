#pragma once
// Markers and their arrows.

#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// The arrow drawn from a marker.
class Arrow : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Arrow, name); }

public:
    using Proxy::Proxy;

    // 0 a plain line, 1 head at the far end, 2 head at the marker.
    void Direction(I4 direction) const { put(member("Direction"), direction); }
    // In data units of the X axis, as an I2, an I4 or a double.
    void Length(const Number& length) const { put(member("Length"), length); }
    // Radians in data space, from +X towards +Y.
    void Angle(double angle) const { put(member("Angle"), angle); }
    // Turned a quarter turn anticlockwise from Angle.
    void Tangent(Flag tangent) const { put(member("Tangent"), tangent); }
};

// One marker: where it is and its arrow.
class Marker : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Marker, name); }

public:
    using Proxy::Proxy;

    double X() const { return asR8(get(member("X")), member("X")); }
    double Y() const { return asR8(get(member("Y")), member("Y")); }
    proxies::Arrow Arrow() const { return proxies::Arrow{asObject(get(member("Arrow")), member("Arrow"))}; }
};

// The plot's markers, in the order they were added.
class MarkerList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::MarkerList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    proxies::Marker Item(I4 index) const { return proxies::Marker{asObject(get(member("Item"), index), member("Item"))}; }
    // colour 0x00BBGGRR; style 0 none ... 12 filled circle.
    proxies::Marker Add(double x, double y, I4 colour, I4 style) const
    {
        return proxies::Marker{asObject(call(member("Add"), x, y, colour, style), member("Add"))};
    }
};

} // namespace velograph::proxies
