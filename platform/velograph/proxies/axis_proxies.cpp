#include "velograph/proxies/axis_proxies.h"

namespace velograph::proxies {

double Axis::PixelToValue(I4& pixel) const
{
    constexpr Member m = member("PixelToValue");
    velograph::Variant p(pixel.value);
    const velograph::Variant result = call(m, velograph::Variant::ref(p));
    pixel.value = asI4(p, m);
    return asR8(result, m);
}

} // namespace velograph::proxies
