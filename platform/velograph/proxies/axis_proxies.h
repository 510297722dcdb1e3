#pragma once
// The plot's axes.

#include "velograph/export.h"

#include "velograph/proxies/proxy.h"
#include "velograph/proxies/switch_proxies.h"

namespace velograph::proxies {

// One axis of the plot: its range, grid lines, and the conversion between pixels and data.
class VELOGRAPH_EXPORT Axis : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Axis, name); }

public:
    using Proxy::Proxy;

    // The range, set as an I2, an I4 or a double, whichever the caller passes.
    void Minimum(const Number& minimum) const { put(member("Minimum"), minimum); }
    void Maximum(const Number& maximum) const { put(member("Maximum"), maximum); }
    // 0 no grid lines, 1 major lines, 2 major and minor.
    void Grid(I4 grid) const { put(member("Grid"), grid); }

    // The data value at `pixel` (control pixels, as the pointer events give them). The pixel
    // goes by reference, as the control takes it, and comes back as the control leaves it.
    double PixelToValue(I4& pixel) const;
    double ValueToPixel(double value) const { return asR8(call(member("ValueToPixel"), value), member("ValueToPixel")); }
};

// The plot's three axes (X, Y and Y1), the bitmap mode, and fitting them to the data.
class VELOGRAPH_EXPORT Axes : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::Axes, name); }

public:
    using Proxy::Proxy;

    // Equal scales on both axes while pictures are shown.
    proxies::Switch BitmapMode() const { return proxies::Switch{asObject(get(member("BitmapMode")), member("BitmapMode"))}; }
    proxies::Axis XAxis() const { return axis(member("XAxis")); }
    proxies::Axis YAxis() const { return axis(member("YAxis")); }
    proxies::Axis Y1Axis() const { return axis(member("Y1Axis")); }
    // Fits the axes once to everything in the plot.
    void Rescale() const { call(member("Rescale")); }

private:
    proxies::Axis axis(const Member& m) const { return proxies::Axis{asObject(get(m), m)}; }
};

} // namespace velograph::proxies
