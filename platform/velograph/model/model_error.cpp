#include "model_error.h"
#include "number_text.h"
#include "samples.h"

#include <algorithm>
#include <cmath>

namespace velograph::model {

void checkIndex(std::size_t index, std::size_t count)
{
    if (index < count)
        return;
    if (count == 0)
        throw ModelError("index " + std::to_string(index) + " is out of range: the list is empty");
    throw ModelError("index " + std::to_string(index) + " is out of range 0.." + std::to_string(count - 1));
}

void checkFinite(double value, const char* what)
{
    if (!std::isfinite(value))
        throw ModelError(std::string(what) + " " + numberText(value) + " is not a finite number");
}

void SpanSamples::copyRange(std::size_t first, std::span<double> out) const
{
    std::copy_n(values_.begin() + std::ptrdiff_t(first), out.size(), out.begin());
}

} // namespace velograph::model
