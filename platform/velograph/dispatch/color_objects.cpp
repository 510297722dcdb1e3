#include "color_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<ColorSettingObject> colorSettingHandlers[] = {
    {"Color", [](ColorSettingObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.color().set(args.color(0, "colour"));
             return {};
         }
         return static_cast<std::int32_t>(self.color().value());
     }},
};

constexpr Handler<ColorListObject> colorListHandlers[] = {
    {"Item", [](ColorListObject& self, const CallArguments& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", model::ColorList::Size)));
     }},
};

} // namespace

static_assert(handlesEveryRow<ColorSettingObject>(members::ColorSetting, colorSettingHandlers));
const std::span<const Handler<ColorSettingObject>> ColorSettingObject::handlers = colorSettingHandlers;
static_assert(handlesEveryRow<ColorListObject>(members::ColorList, colorListHandlers));
const std::span<const Handler<ColorListObject>> ColorListObject::handlers = colorListHandlers;

ColorListObject::ColorListObject(const std::shared_ptr<void>& owner, model::ColorList& list)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = std::make_shared<ColorSettingObject>(std::shared_ptr<model::ColorSetting>(owner, &list.item(i)));
}

} // namespace velograph::dispatch
