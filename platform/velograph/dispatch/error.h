#pragma once
// The one error type of the control: names the object, the member and the reason, as in
// "CurveList.Item: index 3 is out of range 0..0".

#include "velograph/export.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace velograph {

class VELOGRAPH_EXPORT Error : public std::runtime_error {
public:
    Error(std::string_view object, std::string_view member, std::string_view reason);

    const std::string& object() const { return object_; }
    const std::string& member() const { return member_; }
    const std::string& reason() const { return reason_; }

private:
    std::string object_;
    std::string member_;
    std::string reason_;
};

} // namespace velograph
