#pragma once
// An object of the control's object model, reached by member number, late-bound.

#include "velograph/export.h"

#include "variant.h"

#include <span>
#include <string_view>

namespace velograph {

// How a member is used: read a property, assign a property (the value is the last argument),
// or call a method.
enum class Kind : std::uint8_t { Get, Put, Call };

VELOGRAPH_EXPORT std::string_view kindName(Kind kind);

class VELOGRAPH_EXPORT Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // The object's type as error messages name it: "CurveList", "CurveData", "Axis" ...
    virtual std::string_view typeName() const = 0;
    // The name of a member ("Add", "SetData"), or an empty view for a number the object lacks.
    virtual std::string_view memberName(int member) const = 0;
    // Runs the member. Arguments are in call order; a by-reference argument is a Variant::ref
    // that the member may assign. Any failure is a velograph::Error naming object, member and
    // reason. Returns Empty for members without a result.
    virtual Variant invoke(int member, Kind kind, std::span<Variant> args) = 0;
};

} // namespace velograph
