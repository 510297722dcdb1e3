#include "text_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<TextItemObject> textItemHandlers[] = {
    {"Text", [](TextItemObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.item().setText(args.string(0, "text"));
             return {};
         }
         return self.item().text();
     }},
    {"Visible", [](TextItemObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.item().setVisible(args.boolean(0, "visible"));
             return {};
         }
         return self.item().visible();
     }},
};

constexpr Handler<TextListObject> textListHandlers[] = {
    {"Item", [](TextListObject& self, const CallArguments& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", model::TextList::Size)));
     }},
};

} // namespace

static_assert(handlesEveryRow<TextItemObject>(members::TextItem, textItemHandlers));
const std::span<const Handler<TextItemObject>> TextItemObject::handlers = textItemHandlers;
static_assert(handlesEveryRow<TextListObject>(members::TextList, textListHandlers));
const std::span<const Handler<TextListObject>> TextListObject::handlers = textListHandlers;

TextListObject::TextListObject(const std::shared_ptr<void>& owner, model::TextList& list)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i] = std::make_shared<TextItemObject>(std::shared_ptr<model::TextItem>(owner, &list.item(i)));
}

} // namespace velograph::dispatch
