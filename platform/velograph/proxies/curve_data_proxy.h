#pragma once
// CurveData: the points of a curve or a limit and how they are drawn.

#include "velograph/export.h"

#include "velograph/proxies/color_text_proxies.h"
#include "velograph/proxies/proxy.h"

#include <span>

namespace velograph::proxies {

// What curves and limits share: points, colour, drawing layer, mode and fill.
class VELOGRAPH_EXPORT CurveData : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::CurveData, name); }

public:
    using Proxy::Proxy;

    // The line colour.
    proxies::ColorSetting ColorSetting() const
    {
        return proxies::ColorSetting{asObject(get(member("Color")), member("Color"))};
    }
    // Opacity 0..255 of the fill that FillOutside switches on.
    void FillOpacity(I4 opacity) const { put(member("FillOpacity"), opacity); }
    // 0 line, 1 points, 2 line and points, 3 steps, 4 sticks.
    void Mode(I4 mode) const { put(member("Mode"), mode); }
    std::int32_t PointCount() const { return asI4(get(member("PointCount")), member("PointCount")); }
    // Drawing layer: higher levels are drawn over lower ones.
    void Level(I2 level) const { put(member("Level"), level); }
    void FillOutside(Flag fill) const { put(member("FillOutside"), fill); }

    double OffsetTo(const CurveData& other) const { return asR8(call(member("OffsetTo"), other), member("OffsetTo")); }
    // Replaces the points: x of point i is x0 + i * dx; count -1 takes all of y.
    void SetData(double x0, double dx, const Values& y, I4 count) const { call(member("SetData"), x0, dx, y, count); }
    // Copy the points' x (y) values from point `first` into `out`; `count` asks for a number of
    // points and comes back as the number copied. `out` is lent for writing, never resized.
    void CopyX(I4 first, I4& count, std::span<double> out) const { copy(member("CopyX"), first, count, out); }
    void CopyY(I4 first, I4& count, std::span<double> out) const { copy(member("CopyY"), first, count, out); }

private:
    void copy(const Member& m, I4 first, I4& count, std::span<double> out) const;
};

} // namespace velograph::proxies
