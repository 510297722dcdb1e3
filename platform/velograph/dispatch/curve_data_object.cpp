#include "curve_data_object.h"

#include "velograph/model/floating.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<CurveDataObject> curveDataHandlers[] = {
    {"Color", [](CurveDataObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.color());
     }},
    {"FillOpacity", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         self.data().setFillOpacity(args.i4(0, "opacity"));
         return {};
     }},
    {"Mode", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         self.data().setMode(args.i4(0, "mode"));
         return {};
     }},
    {"PointCount", [](CurveDataObject& self, const CallArguments&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.data().pointCount());
     }},
    {"Level", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         self.data().setLevel(args.i2(0, "level"));
         return {};
     }},
    {"FillOutside", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         self.data().setFillOutside(args.boolean(0, "fill outside"));
         return {};
     }},
    {"OffsetTo", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         const ObjectRef& other = args.object(0, "other");
         const auto* data = dynamic_cast<const CurveDataObject*>(other.get());
         if (data == nullptr)
             args.fail("other must be a CurveData, not " + std::string(other->typeName()));
         return self.offsetTo(data->data());
     }},
    {"SetData", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         const double x0 = args.finite(0, "x0");
         const double dx = args.finite(1, "dx");
         const Sequence y = args.numbers(2, "y");
         const std::size_t count = args.take(3, "count", y.size());
         self.data().setData(x0, dx, y.first(count));
         return {};
     }},
    {"CopyX", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         const std::size_t copied = self.data().copyX(args.count(0, "first"), args.count(1, "count"), args.output(2, "out"));
         args.writeBack(1, static_cast<std::int64_t>(copied));
         return {};
     }},
    {"CopyY", [](CurveDataObject& self, const CallArguments& args, Kind) -> Variant {
         const std::size_t copied = self.data().copyY(args.count(0, "first"), args.count(1, "count"), args.output(2, "out"));
         args.writeBack(1, static_cast<std::int64_t>(copied));
         return {};
     }},
};

} // namespace

static_assert(handlesEveryRow<CurveDataObject>(members::CurveData, curveDataHandlers));
const std::span<const Handler<CurveDataObject>> CurveDataObject::handlers = curveDataHandlers;

CurveDataObject::CurveDataObject(std::shared_ptr<model::CurveData> data, std::shared_ptr<model::Limit> limit,
    std::shared_ptr<model::LimitList> list)
    : data_(std::move(data))
    , limit_(std::move(limit))
    , list_(std::move(list))
    , color_(std::make_shared<ColorSettingObject>(std::shared_ptr<model::ColorSetting>(data_, &data_->color())))
{
}

double CurveDataObject::offsetTo(const model::CurveData& other) const
{
    if (limit_ && list_)
        return model::offsetTo(*limit_, *list_, other);
    return model::offsetTo(*data_, other);
}

} // namespace velograph::dispatch
