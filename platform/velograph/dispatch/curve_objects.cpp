#include "curve_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<CurveObject> curveHandlers[] = {
    {"Data", [](CurveObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.data());
     }},
    {"WithinLimits", [](CurveObject& self, const CallArguments&, Kind) -> Variant {
         return self.withinLimits();
     }},
    {"LimitList", [](CurveObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.limits());
     }},
};

constexpr Handler<CurveListObject> curveListHandlers[] = {
    {"Count", [](CurveListObject& self, const CallArguments&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {"Item", [](CurveListObject& self, const CallArguments& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", self.list().count())));
     }},
    {"Add", [](CurveListObject& self, const CallArguments& args, Kind) -> Variant {
         const std::string& name = args.string(0, "name");
         const double x0 = args.finite(1, "x0");
         const double dx = args.finite(2, "dx");
         const Sequence y = args.numbers(3, "y");
         const std::size_t count = args.take(4, "count", y.size());
         return ObjectRef(self.add(name, x0, dx, y.first(count)));
     }},
};

} // namespace

static_assert(handlesEveryRow<CurveObject>(members::Curve, curveHandlers));
const std::span<const Handler<CurveObject>> CurveObject::handlers = curveHandlers;
static_assert(handlesEveryRow<CurveListObject>(members::CurveList, curveListHandlers));
const std::span<const Handler<CurveListObject>> CurveListObject::handlers = curveListHandlers;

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
