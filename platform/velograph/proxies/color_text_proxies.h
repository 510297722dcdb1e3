#pragma once
// The plot's colours and texts: ColorList, ColorSetting, TextList, TextItem.

#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// One colour of the plot or of a curve or limit.
class ColorSetting : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::ColorSetting, name); }

public:
    using Proxy::Proxy;

    // 0x00BBGGRR, or 0x800000nn for the desktop's system colour nn: I4::bits(0x80000011u).
    void Color(I4 colour) const { put(member("Color"), colour); }
    I4 Color() const { return I4{asI4(get(member("Color")), member("Color"))}; }
};

// The plot's own colours, by number (background, plot area, axes ...).
class ColorList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::ColorList, name); }

public:
    using Proxy::Proxy;

    proxies::ColorSetting Item(I4 index) const
    {
        return proxies::ColorSetting{asObject(get(member("Item"), index), member("Item"))};
    }
};

// One of the plot's texts (title, axis titles, units, footnotes) and whether it is shown.
class TextItem : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::TextItem, name); }

public:
    using Proxy::Proxy;

    void Text(std::string_view text) const { put(member("Text"), text); }
    std::string Text() const { return asString(get(member("Text")), member("Text")); }
    void Visible(Flag visible) const { put(member("Visible"), visible); }
    bool Visible() const { return asBool(get(member("Visible")), member("Visible")); }
};

// The plot's texts, by number.
class TextList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::TextList, name); }

public:
    using Proxy::Proxy;

    proxies::TextItem Item(I4 index) const { return proxies::TextItem{asObject(get(member("Item"), index), member("Item"))}; }
};

} // namespace velograph::proxies
