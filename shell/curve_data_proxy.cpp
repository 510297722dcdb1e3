#include "shell/curve_data_proxy.h"

namespace shell {

void CurveData::copy(const velograph::dispatch::Member& m, I4 first, I4& count, std::span<double> out) const
{
    velograph::Variant n(count.value);
    velograph::Variant array = velograph::Variant::writableArray(out);
    call(m, first, velograph::Variant::ref(n), velograph::Variant::ref(array));
    count.value = asI4(n, m);
}

} // namespace shell
