#include "color_objects.h"

namespace velograph::dispatch {

namespace {

const Member<ColorSettingObject> colorSettingMembers[] = {
    {2, "Color", Gets | Puts, 0, [](ColorSettingObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.color().set(args.color(0, "colour"));
             return {};
         }
         return static_cast<std::int32_t>(self.color().value());
     }},
};

const Member<ColorListObject> colorListMembers[] = {
    {3, "Item", Gets | Calls, 1, [](ColorListObject& self, const Args& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", model::ColorList::Size)));
     }},
};

} // namespace

const std::span<const Member<ColorSettingObject>> ColorSettingObject::members = colorSettingMembers;
const std::span<const Member<ColorListObject>> ColorListObject::members = colorListMembers;

ColorListObject::ColorListObject(const std::shared_ptr<void>& owner, model::ColorList& list)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = std::make_shared<ColorSettingObject>(std::shared_ptr<model::ColorSetting>(owner, &list.item(i)));
}

} // namespace velograph::dispatch
