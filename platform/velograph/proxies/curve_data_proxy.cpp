#include "velograph/proxies/curve_data_proxy.h"

namespace velograph::proxies {

void CurveData::copy(const Member& m, I4 first, I4& count, std::span<double> out) const
{
    velograph::Variant n(count.value);
    velograph::Variant array = velograph::Variant::writableArray(out);
    call(m, first, velograph::Variant::ref(n), velograph::Variant::ref(array));
    count.value = asI4(n, m);
}

} // namespace velograph::proxies
