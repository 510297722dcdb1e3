#include "velograph/proxies/bitmap_list_proxy.h"

namespace velograph::proxies {

void BitmapList::Add(std::string_view name, std::string_view file, double& x, double& y, double& sx, double& sy) const
{
    constexpr Member m = member("Add");
    velograph::Variant vx(x), vy(y), vsx(sx), vsy(sy);
    call(m, name, file, velograph::Variant::ref(vx), velograph::Variant::ref(vy), velograph::Variant::ref(vsx),
        velograph::Variant::ref(vsy));
    x = asR8(vx, m);
    y = asR8(vy, m);
    sx = asR8(vsx, m);
    sy = asR8(vsy, m);
}

} // namespace velograph::proxies
