#include "text_objects.h"

namespace velograph::dispatch {

namespace {

const Member<TextItemObject> textItemMembers[] = {
    {10, "Text", Gets | Puts, 0, [](TextItemObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.item().setText(args.string(0, "text"));
             return {};
         }
         return self.item().text();
     }},
    {11, "Visible", Gets | Puts, 0, [](TextItemObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.item().setVisible(args.boolean(0, "visible"));
             return {};
         }
         return self.item().visible();
     }},
};

const Member<TextListObject> textListMembers[] = {
    {4, "Item", Gets | Calls, 1, [](TextListObject& self, const Args& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", model::TextList::Size)));
     }},
};

} // namespace

const std::span<const Member<TextItemObject>> TextItemObject::members = textItemMembers;
const std::span<const Member<TextListObject>> TextListObject::members = textListMembers;

TextListObject::TextListObject(const std::shared_ptr<void>& owner, model::TextList& list)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = std::make_shared<TextItemObject>(std::shared_ptr<model::TextItem>(owner, &list.item(i)));
}

} // namespace velograph::dispatch
