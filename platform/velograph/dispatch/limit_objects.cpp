#include "limit_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<LimitObject> limitHandlers[] = {
    {"Data", [](LimitObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.data());
     }},
    {"ShowName", [](LimitObject& self, const CallArguments& args, Kind) -> Variant {
         self.limit().setShowName(args.boolean(0, "show name"));
         return {};
     }},
};

constexpr Handler<LimitListObject> limitListHandlers[] = {
    {"Count", [](LimitListObject& self, const CallArguments&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {"Item", [](LimitListObject& self, const CallArguments& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", self.list().count())));
     }},
    {"Add", [](LimitListObject& self, const CallArguments& args, Kind) -> Variant {
         const std::string& name = args.string(0, "name");
         const Sequence x = args.numbers(1, "x");
         const Sequence y = args.numbers(2, "y");
         if (args.i4(3, "count") == -1 && x.size() != y.size())
             args.fail("x holds " + std::to_string(x.size()) + " values but y holds " + std::to_string(y.size()));
         const std::size_t count = args.take(3, "count", std::min(x.size(), y.size()));
         const int kind = args.i4(4, "kind");
         const bool visible = args.boolean(5, "visible");
         const bool active = args.boolean(6, "active");
         return ObjectRef(self.add(name, x.first(count), y.first(count), kind, visible, active));
     }},
    {"ApplyOffset", [](LimitListObject& self, const CallArguments& args, Kind) -> Variant {
         self.list().applyOffset(args.finite(0, "offset"));
         return {};
     }},
};

} // namespace

static_assert(handlesEveryRow<LimitObject>(members::Limit, limitHandlers));
const std::span<const Handler<LimitObject>> LimitObject::handlers = limitHandlers;
static_assert(handlesEveryRow<LimitListObject>(members::LimitList, limitListHandlers));
const std::span<const Handler<LimitListObject>> LimitListObject::handlers = limitListHandlers;

LimitObject::LimitObject(std::shared_ptr<model::Limit> limit, const std::shared_ptr<model::LimitList>& list)
    : limit_(std::move(limit))
    , data_(std::make_shared<CurveDataObject>(limit_->dataHandle(), limit_, list))
{
}

const std::shared_ptr<LimitObject>& LimitListObject::item(std::size_t index)
{
    // A list may hold limits made before its object.
    return items_.at(index, list_->count(),
        [&](std::size_t i) { return std::make_shared<LimitObject>(list_->item(i), list_); });
}

const std::shared_ptr<LimitObject>& LimitListObject::add(std::string name, const model::Samples& x,
    const model::Samples& y, int kind, bool visible, bool active)
{
    list_->add(std::move(name), x, y, kind, visible, active);
    return item(list_->count() - 1);
}

} // namespace velograph::dispatch
