#pragma once
// The plot's own object in the object model: the way to every sub-object.

#include "axis_objects.h"
#include "color_objects.h"
#include "curve_objects.h"
#include "limit_objects.h"
#include "marker_objects.h"
#include "picture_objects.h"
#include "settings_objects.h"
#include "table_object.h"
#include "text_objects.h"

#include "velograph/model/plot.h"

#include <memory>

namespace velograph::dispatch {

class ControlObject final : public TableObject<ControlObject, members::Velograph> {
public:
    explicit ControlObject(const std::shared_ptr<model::Plot>& plot);

    std::string_view typeName() const override { return "Velograph"; }

    // The plot's sub-objects, made once: each get of one returns the same handle.
    struct SubObjects {
        ObjectRef colors, texts, options, axes, curves, limits, pictures, markers, ticker;
    };
    const SubObjects& subObjects() const { return subObjects_; }

    static const std::span<const Handler<ControlObject>> handlers;

private:
    std::shared_ptr<model::Plot> plot_;
    SubObjects subObjects_;
};

} // namespace velograph::dispatch
