#include "axis_objects.h"

namespace velograph::dispatch {

namespace {

using model::AxisId;

constexpr Handler<AxisObject> axisHandlers[] = {
    {"Minimum", [](AxisObject& self, const CallArguments& args, Kind) -> Variant {
         self.axis().setMinimum(args.finite(0, "minimum"));
         return {};
     }},
    {"Maximum", [](AxisObject& self, const CallArguments& args, Kind) -> Variant {
         self.axis().setMaximum(args.finite(0, "maximum"));
         return {};
     }},
    {"Grid", [](AxisObject& self, const CallArguments& args, Kind) -> Variant {
         self.axis().setGrid(args.i4(0, "grid"));
         return {};
     }},
    {"PixelToValue", [](AxisObject& self, const CallArguments& args, Kind) -> Variant {
         return self.plot().pixelToValue(self.id(), args.finite(0, "pixel"));
     }},
    {"ValueToPixel", [](AxisObject& self, const CallArguments& args, Kind) -> Variant {
         return self.plot().valueToPixel(self.id(), args.finite(0, "value"));
     }},
};

constexpr Handler<AxesObject> axesHandlers[] = {
    {"BitmapMode", [](AxesObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.bitmapMode());
     }},
    {"XAxis", [](AxesObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::X));
     }},
    {"YAxis", [](AxesObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::Y));
     }},
    {"Y1Axis", [](AxesObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::Y1));
     }},
    {"Rescale", [](AxesObject& self, const CallArguments&, Kind) -> Variant {
         self.plot().rescale();
         return {};
     }},
};

} // namespace

static_assert(handlesEveryRow<AxisObject>(members::Axis, axisHandlers));
const std::span<const Handler<AxisObject>> AxisObject::handlers = axisHandlers;
static_assert(handlesEveryRow<AxesObject>(members::Axes, axesHandlers));
const std::span<const Handler<AxesObject>> AxesObject::handlers = axesHandlers;

AxesObject::AxesObject(const std::shared_ptr<model::Plot>& plot)
    : plot_(plot)
    , bitmapMode_(std::make_shared<SwitchObject>(std::shared_ptr<model::Switch>(plot, &plot->bitmapMode())))
    , axes_{std::make_shared<AxisObject>(plot, AxisId::X), std::make_shared<AxisObject>(plot, AxisId::Y),
          std::make_shared<AxisObject>(plot, AxisId::Y1)}
{
}

} // namespace velograph::dispatch
