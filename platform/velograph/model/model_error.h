#pragma once
// The model's failure: a reason only ("index 3 is out of range 0..0"). The object model adds the
// object and the member when it turns this into the control's error.

#include "velograph/export.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velograph::model {

class VELOGRAPH_EXPORT ModelError : public std::runtime_error {
public:
    explicit ModelError(const std::string& reason) : std::runtime_error(reason) {}
};

// Throws unless index < count, with a message that gives the valid range.
VELOGRAPH_EXPORT void checkIndex(std::size_t index, std::size_t count);
// Throws unless value is a finite number; `what` names it in the message ("x0", "offset").
VELOGRAPH_EXPORT void checkFinite(double value, const char* what);

// Runs `allocate`, which makes room for `points` points; when the memory cannot be had (or is
// more than a vector can hold) that is the model's error "not enough memory for N points".
template <class F>
decltype(auto) withMemoryFor(std::size_t points, F&& allocate)
{
    const auto refuse = [points] { return ModelError("not enough memory for " + std::to_string(points) + " points"); };
    // More points than a vector of doubles can hold are refused before anything is allocated.
    if (points > std::vector<double>().max_size())
        throw refuse();
    try {
        return std::forward<F>(allocate)();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    throw refuse();
}

} // namespace velograph::model
