#pragma once
// The plot's own object in the object model: the way to every sub-object.

#include "axis_objects.h"
#include "color_objects.h"
#include "curve_objects.h"
#include "limit_objects.h"
#include "marker_objects.h"
#include "member_table.h"
#include "picture_objects.h"
#include "settings_objects.h"
#include "text_objects.h"

#include "velograph/model/plot.h"

#include <memory>

namespace velograph::dispatch {

class ControlObject final : public TableObject<ControlObject> {
public:
    explicit ControlObject(const std::shared_ptr<model::Plot>& plot);

    std::string_view typeName() const override { return "Velograph"; }
    // The sub-object of member `number` (one of the plot's members).
    const ObjectRef& sub(int number) const;

    static const std::span<const Member<ControlObject>> members;

private:
    std::shared_ptr<model::Plot> plot_;
    ObjectRef colors_, texts_, options_, axes_, curves_, limits_, pictures_, markers_, ticker_;
};

} // namespace velograph::dispatch
