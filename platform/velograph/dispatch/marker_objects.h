#pragma once
// The marker list, its markers and their arrows, in the object model.

#include "color_objects.h"
#include "item_objects.h"
#include "table_object.h"

#include "velograph/model/marker_list.h"

#include <memory>

namespace velograph::dispatch {

class ArrowObject final : public TableObject<ArrowObject, members::Arrow> {
public:
    explicit ArrowObject(std::shared_ptr<model::Arrow> arrow) : arrow_(std::move(arrow)) {}

    std::string_view typeName() const override { return "Arrow"; }
    model::Arrow& arrow() { return *arrow_; }

    static const std::span<const Handler<ArrowObject>> handlers;

private:
    std::shared_ptr<model::Arrow> arrow_;
};

class MarkerObject final : public TableObject<MarkerObject, members::Marker> {
public:
    explicit MarkerObject(std::shared_ptr<model::Marker> marker);

    std::string_view typeName() const override { return "Marker"; }
    model::Marker& marker() { return *marker_; }
    const std::shared_ptr<ArrowObject>& arrow() const { return arrow_; }

    static const std::span<const Handler<MarkerObject>> handlers;

private:
    std::shared_ptr<model::Marker> marker_;
    std::shared_ptr<ArrowObject> arrow_;
};

class MarkerListObject final : public TableObject<MarkerListObject, members::MarkerList> {
public:
    // `owner` keeps the list alive; `list` is the plot's marker list within it.
    MarkerListObject(std::shared_ptr<void> owner, model::MarkerList& list) : owner_(std::move(owner)), list_(list) {}

    std::string_view typeName() const override { return "MarkerList"; }
    model::MarkerList& list() { return list_; }
    // The object of the marker at index (< list().count()); made once per marker.
    const std::shared_ptr<MarkerObject>& item(std::size_t index);
    const std::shared_ptr<MarkerObject>& add(double x, double y, std::uint32_t color, int style);

    static const std::span<const Handler<MarkerListObject>> handlers;

private:
    std::shared_ptr<void> owner_;
    model::MarkerList& list_;
    ItemObjects<MarkerObject> items_;
};

} // namespace velograph::dispatch
