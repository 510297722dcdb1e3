#include "shell/axis_proxies.h"

namespace shell {

double Axis::PixelToValue(I4& pixel) const
{
    constexpr velograph::dispatch::Member m = member("PixelToValue");
    velograph::Variant p(pixel.value);
    const velograph::Variant result = call(m, velograph::Variant::ref(p));
    pixel.value = asI4(p, m);
    return asR8(result, m);
}

} // namespace shell
