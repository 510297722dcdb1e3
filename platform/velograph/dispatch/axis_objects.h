#pragma once
// The axes and each axis, in the object model.

#include "settings_objects.h"
#include "table_object.h"

#include "velograph/model/plot.h"

#include <array>
#include <memory>

namespace velograph::dispatch {

class AxisObject final : public TableObject<AxisObject, members::Axis> {
public:
    AxisObject(std::shared_ptr<model::Plot> plot, model::AxisId id) : plot_(std::move(plot)), id_(id) {}

    std::string_view typeName() const override { return "Axis"; }
    model::Plot& plot() { return *plot_; }
    model::AxisId id() const { return id_; }
    model::Axis& axis() { return plot_->axis(id_); }

    static const std::span<const Handler<AxisObject>> handlers;

private:
    std::shared_ptr<model::Plot> plot_;
    model::AxisId id_;
};

class AxesObject final : public TableObject<AxesObject, members::Axes> {
public:
    explicit AxesObject(const std::shared_ptr<model::Plot>& plot);

    std::string_view typeName() const override { return "Axes"; }
    model::Plot& plot() { return *plot_; }
    const std::shared_ptr<SwitchObject>& bitmapMode() const { return bitmapMode_; }
    const std::shared_ptr<AxisObject>& axis(model::AxisId id) const { return axes_[static_cast<int>(id)]; }

    static const std::span<const Handler<AxesObject>> handlers;

private:
    std::shared_ptr<model::Plot> plot_;
    std::shared_ptr<SwitchObject> bitmapMode_;
    std::array<std::shared_ptr<AxisObject>, 3> axes_;
};

} // namespace velograph::dispatch
