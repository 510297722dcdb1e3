#include "curve_objects.h"

namespace velograph::dispatch {

namespace {

const Member<CurveObject> curveMembers[] = {
    {1, "Data", Gets, 0, [](CurveObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.data());
     }},
    {2, "WithinLimits", Gets | Calls, 0, [](CurveObject& self, const Args&, Kind) -> Variant {
         return self.withinLimits();
     }},
    {3, "LimitList", Gets, 0, [](CurveObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.limits());
     }},
};

const Member<CurveListObject> curveListMembers[] = {
    {1, "Count", Gets, 0, [](CurveListObject& self, const Args&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {4, "Item", Gets | Calls, 1, [](CurveListObject& self, const Args& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", self.list().count())));
     }},
    {10, "Add", Calls, 5, [](CurveListObject& self, const Args& args, Kind) -> Variant {
         const std::string& name = args.string(0, "name");
         const double x0 = args.finite(1, "x0");
         const double dx = args.finite(2, "dx");
         const Sequence y = args.numbers(3, "y");
         const std::size_t count = args.take(4, "count", y.size());
         return ObjectRef(self.add(name, x0, dx, y.first(count)));
     }},
};

} // namespace

const std::span<const Member<CurveObject>> CurveObject::members = curveMembers;
const std::span<const Member<CurveListObject>> CurveListObject::members = curveListMembers;

CurveObject::CurveObject(std::shared_ptr<model::Plot> plot, std::shared_ptr<model::Curve> curve)
    : plot_(std::move(plot))
    , curve_(std::move(curve))
    , data_(std::make_shared<CurveDataObject>(curve_->dataHandle()))
    , limits_(std::make_shared<LimitListObject>(curve_->limitsHandle()))
{
}

const std::shared_ptr<CurveObject>& CurveListObject::item(std::size_t index)
{
    return items_.at(index, list().count(),
        [&](std::size_t i) { return std::make_shared<CurveObject>(plot_, list().item(i)); });
}

const std::shared_ptr<CurveObject>& CurveListObject::add(std::string name, double x0, double dx, const model::Samples& y)
{
    list().add(std::move(name), x0, dx, y);
    return item(list().count() - 1);
}

} // namespace velograph::dispatch
