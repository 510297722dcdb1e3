#pragma once
// The data object shared by curves and limits, in the object model.

#include "color_objects.h"
#include "table_object.h"

#include "velograph/model/curve_data.h"
#include "velograph/model/limit_list.h"

#include <memory>

namespace velograph::dispatch {

// The data of a curve or of a limit. For a limit it also knows the limit and its list, which
// OffsetTo needs to find the band.
class CurveDataObject final : public TableObject<CurveDataObject, members::CurveData> {
public:
    explicit CurveDataObject(std::shared_ptr<model::CurveData> data,
        std::shared_ptr<model::Limit> limit = {}, std::shared_ptr<model::LimitList> list = {});

    std::string_view typeName() const override { return "CurveData"; }
    model::CurveData& data() { return *data_; }
    const model::CurveData& data() const { return *data_; }
    const std::shared_ptr<ColorSettingObject>& color() const { return color_; }
    // How far this data sits above `other` (see model::offsetTo).
    double offsetTo(const model::CurveData& other) const;

    static const std::span<const Handler<CurveDataObject>> handlers;

private:
    std::shared_ptr<model::CurveData> data_;
    std::shared_ptr<model::Limit> limit_;
    std::shared_ptr<model::LimitList> list_;
    std::shared_ptr<ColorSettingObject> color_;
};

} // namespace velograph::dispatch
