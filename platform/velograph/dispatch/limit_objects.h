#pragma once
// Limit lists and limits, in the object model.

#include "curve_data_object.h"
#include "item_objects.h"
#include "table_object.h"

#include "velograph/model/limit_list.h"

#include <memory>

namespace velograph::dispatch {

class LimitObject final : public TableObject<LimitObject, members::Limit> {
public:
    LimitObject(std::shared_ptr<model::Limit> limit, const std::shared_ptr<model::LimitList>& list);

    std::string_view typeName() const override { return "Limit"; }
    model::Limit& limit() { return *limit_; }
    const std::shared_ptr<CurveDataObject>& data() const { return data_; }

    static const std::span<const Handler<LimitObject>> handlers;

private:
    std::shared_ptr<model::Limit> limit_;
    std::shared_ptr<CurveDataObject> data_;
};

class LimitListObject final : public TableObject<LimitListObject, members::LimitList> {
public:
    explicit LimitListObject(std::shared_ptr<model::LimitList> list) : list_(std::move(list)) {}

    std::string_view typeName() const override { return "LimitList"; }
    model::LimitList& list() { return *list_; }
    // The object of the limit at index (< list().count()); made once per limit.
    const std::shared_ptr<LimitObject>& item(std::size_t index);
    // Adds a limit to the model and returns its object.
    const std::shared_ptr<LimitObject>& add(std::string name, const model::Samples& x, const model::Samples& y,
        int kind, bool visible, bool active);

    static const std::span<const Handler<LimitListObject>> handlers;

private:
    std::shared_ptr<model::LimitList> list_;
    ItemObjects<LimitObject> items_;
};

} // namespace velograph::dispatch
