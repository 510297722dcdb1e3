#pragma once
// The plot's colour list and its colour settings, in the object model.

#include "table_object.h"

#include "velograph/model/color_list.h"

#include <array>
#include <memory>

namespace velograph::dispatch {

class ColorSettingObject final : public TableObject<ColorSettingObject, members::ColorSetting> {
public:
    explicit ColorSettingObject(std::shared_ptr<model::ColorSetting> color) : color_(std::move(color)) {}

    std::string_view typeName() const override { return "ColorSetting"; }
    model::ColorSetting& color() { return *color_; }

    static const std::span<const Handler<ColorSettingObject>> handlers;

private:
    std::shared_ptr<model::ColorSetting> color_;
};

class ColorListObject final : public TableObject<ColorListObject, members::ColorList> {
public:
    // `owner` keeps the list alive; `list` is the plot's colour list within it.
    ColorListObject(const std::shared_ptr<void>& owner, model::ColorList& list);

    std::string_view typeName() const override { return "ColorList"; }
    const std::shared_ptr<ColorSettingObject>& item(std::size_t index) const { return items_[index]; }

    static const std::span<const Handler<ColorListObject>> handlers;

private:
    std::array<std::shared_ptr<ColorSettingObject>, model::ColorList::Size> items_;
};

} // namespace velograph::dispatch
