#pragma once
// The model's failure: a reason only ("index 3 is out of range 0..0"). The object model adds the
// object and the member when it turns this into the control's error.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace velograph::model {

class ModelError : public std::runtime_error {
public:
    explicit ModelError(const std::string& reason) : std::runtime_error(reason) {}
};

// Throws unless index < count, with a message that gives the valid range.
void checkIndex(std::size_t index, std::size_t count);
// Throws unless value is a finite number; `what` names it in the message ("x0", "offset").
void checkFinite(double value, const char* what);

} // namespace velograph::model
