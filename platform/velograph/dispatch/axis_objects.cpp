#include "axis_objects.h"

namespace velograph::dispatch {

namespace {

using model::AxisId;

const Member<AxisObject> axisMembers[] = {
    {2, "Minimum", Puts, 0, [](AxisObject& self, const Args& args, Kind) -> Variant {
         self.axis().setMinimum(args.finite(0, "minimum"));
         return {};
     }},
    {3, "Maximum", Puts, 0, [](AxisObject& self, const Args& args, Kind) -> Variant {
         self.axis().setMaximum(args.finite(0, "maximum"));
         return {};
     }},
    {6, "Grid", Puts, 0, [](AxisObject& self, const Args& args, Kind) -> Variant {
         self.axis().setGrid(args.i4(0, "grid"));
         return {};
     }},
    {14, "PixelToValue", Gets | Calls, 1, [](AxisObject& self, const Args& args, Kind) -> Variant {
         return self.plot().pixelToValue(self.id(), args.finite(0, "pixel"));
     }},
    {15, "ValueToPixel", Gets | Calls, 1, [](AxisObject& self, const Args& args, Kind) -> Variant {
         return self.plot().valueToPixel(self.id(), args.finite(0, "value"));
     }},
};

const Member<AxesObject> axesMembers[] = {
    {1, "BitmapMode", Gets, 0, [](AxesObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.bitmapMode());
     }},
    {2, "XAxis", Gets, 0, [](AxesObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::X));
     }},
    {3, "YAxis", Gets, 0, [](AxesObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::Y));
     }},
    {4, "Y1Axis", Gets, 0, [](AxesObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.axis(AxisId::Y1));
     }},
    {9, "Rescale", Calls, 0, [](AxesObject& self, const Args&, Kind) -> Variant {
         self.plot().rescale();
         return {};
     }},
};

} // namespace

const std::span<const Member<AxisObject>> AxisObject::members = axisMembers;
const std::span<const Member<AxesObject>> AxesObject::members = axesMembers;

AxesObject::AxesObject(const std::shared_ptr<model::Plot>& plot)
    : plot_(plot)
    , bitmapMode_(std::make_shared<SwitchObject>(std::shared_ptr<model::Switch>(plot, &plot->bitmapMode())))
    , axes_{std::make_shared<AxisObject>(plot, AxisId::X), std::make_shared<AxisObject>(plot, AxisId::Y),
          std::make_shared<AxisObject>(plot, AxisId::Y1)}
{
}

} // namespace velograph::dispatch
