#pragma once
// The plot's pictures.

#include "velograph/export.h"

#include "velograph/proxies/proxy.h"

namespace velograph::proxies {

// The pictures placed in the plot's data space.
class VELOGRAPH_EXPORT BitmapList : public Proxy {
    static consteval Member member(std::string_view name) { return dispatch::find(members::BitmapList, name); }

public:
    using Proxy::Proxy;

    std::int32_t Count() const { return asI4(get(member("Count")), member("Count")); }
    // Places the picture `file` with its lower-left corner at data (x, y), sx and sy picture
    // pixels per data unit. The four numbers go by reference, as the control takes them.
    void Add(std::string_view name, std::string_view file, double& x, double& y, double& sx, double& sy) const;
};

} // namespace velograph::proxies
