#pragma once
// The picture list (BitmapList), in the object model.

#include "table_object.h"

#include "velograph/model/picture_list.h"

#include <memory>

namespace velograph::dispatch {

class PictureListObject final : public TableObject<PictureListObject, members::BitmapList> {
public:
    explicit PictureListObject(std::shared_ptr<model::PictureList> list) : list_(std::move(list)) {}

    std::string_view typeName() const override { return "BitmapList"; }
    model::PictureList& list() { return *list_; }

    static const std::span<const Handler<PictureListObject>> handlers;

private:
    std::shared_ptr<model::PictureList> list_;
};

} // namespace velograph::dispatch
