#pragma once
// The curve list and its curves, in the object model.

#include "curve_data_object.h"
#include "item_objects.h"
#include "limit_objects.h"
#include "table_object.h"

#include "velograph/model/plot.h"

#include <memory>

namespace velograph::dispatch {

class CurveObject final : public TableObject<CurveObject, members::Curve> {
public:
    CurveObject(std::shared_ptr<model::Plot> plot, std::shared_ptr<model::Curve> curve);

    std::string_view typeName() const override { return "Curve"; }
    const std::shared_ptr<CurveDataObject>& data() const { return data_; }
    const std::shared_ptr<LimitListObject>& limits() const { return limits_; }
    bool withinLimits() const { return plot_->withinLimits(*curve_); }

    static const std::span<const Handler<CurveObject>> handlers;

private:
    std::shared_ptr<model::Plot> plot_;
    std::shared_ptr<model::Curve> curve_;
    std::shared_ptr<CurveDataObject> data_;
    std::shared_ptr<LimitListObject> limits_;
};

class CurveListObject final : public TableObject<CurveListObject, members::CurveList> {
public:
    explicit CurveListObject(std::shared_ptr<model::Plot> plot) : plot_(std::move(plot)) {}

    std::string_view typeName() const override { return "CurveList"; }
    model::CurveList& list() { return plot_->curves(); }
    // The object of the curve at index (< list().count()); made once per curve.
    const std::shared_ptr<CurveObject>& item(std::size_t index);
    const std::shared_ptr<CurveObject>& add(std::string name, double x0, double dx, const model::Samples& y);

    static const std::span<const Handler<CurveListObject>> handlers;

private:
    std::shared_ptr<model::Plot> plot_;
    ItemObjects<CurveObject> items_;
};

} // namespace velograph::dispatch
