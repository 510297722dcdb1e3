#pragma once
// The plot's text list and its text items, in the object model.

#include "table_object.h"

#include "velograph/model/text_list.h"

#include <array>
#include <memory>

namespace velograph::dispatch {

class TextItemObject final : public TableObject<TextItemObject, members::TextItem> {
public:
    explicit TextItemObject(std::shared_ptr<model::TextItem> item) : item_(std::move(item)) {}

    std::string_view typeName() const override { return "TextItem"; }
    model::TextItem& item() { return *item_; }

    static const std::span<const Handler<TextItemObject>> handlers;

private:
    std::shared_ptr<model::TextItem> item_;
};

class TextListObject final : public TableObject<TextListObject, members::TextList> {
public:
    // `owner` keeps the list alive; `list` is the plot's text list within it.
    TextListObject(const std::shared_ptr<void>& owner, model::TextList& list);

    std::string_view typeName() const override { return "TextList"; }
    const std::shared_ptr<TextItemObject>& item(std::size_t index) const { return items_[index]; }

    static const std::span<const Handler<TextListObject>> handlers;

private:
    std::array<std::shared_ptr<TextItemObject>, model::TextList::Size> items_;
};

} // namespace velograph::dispatch
