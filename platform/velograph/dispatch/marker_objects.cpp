#include "marker_objects.h"

namespace velograph::dispatch {

namespace {

const Member<ArrowObject> arrowMembers[] = {
    {3, "Direction", Puts, 0, [](ArrowObject& self, const Args& args, Kind) -> Variant {
         self.arrow().setDirection(args.i4(0, "direction"));
         return {};
     }},
    {4, "Length", Puts, 0, [](ArrowObject& self, const Args& args, Kind) -> Variant {
         self.arrow().setLength(args.finite(0, "length"));
         return {};
     }},
    {5, "Angle", Puts, 0, [](ArrowObject& self, const Args& args, Kind) -> Variant {
         self.arrow().setAngle(args.finite(0, "angle"));
         return {};
     }},
    {6, "Tangent", Puts, 0, [](ArrowObject& self, const Args& args, Kind) -> Variant {
         self.arrow().setTangent(args.boolean(0, "tangent"));
         return {};
     }},
};

const Member<MarkerObject> markerMembers[] = {
    {1, "X", Gets | Puts, 0, [](MarkerObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.marker().setX(args.finite(0, "x"));
             return {};
         }
         return self.marker().x();
     }},
    {2, "Y", Gets | Puts, 0, [](MarkerObject& self, const Args& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.marker().setY(args.finite(0, "y"));
             return {};
         }
         return self.marker().y();
     }},
    {16, "Arrow", Gets, 0, [](MarkerObject& self, const Args&, Kind) -> Variant {
         return ObjectRef(self.arrow());
     }},
};

const Member<MarkerListObject> markerListMembers[] = {
    {1, "Count", Gets, 0, [](MarkerListObject& self, const Args&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {3, "Item", Gets | Calls, 1, [](MarkerListObject& self, const Args& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", self.list().count())));
     }},
    {4, "Add", Calls, 4, [](MarkerListObject& self, const Args& args, Kind) -> Variant {
         const double x = args.finite(0, "x");
         const double y = args.finite(1, "y");
         const std::uint32_t color = args.color(2, "colour");
         const int style = args.i4(3, "style");
         return ObjectRef(self.add(x, y, color, style));
     }},
};

} // namespace

const std::span<const Member<ArrowObject>> ArrowObject::members = arrowMembers;
const std::span<const Member<MarkerObject>> MarkerObject::members = markerMembers;
const std::span<const Member<MarkerListObject>> MarkerListObject::members = markerListMembers;

MarkerObject::MarkerObject(std::shared_ptr<model::Marker> marker)
    : marker_(std::move(marker))
    , arrow_(std::make_shared<ArrowObject>(std::shared_ptr<model::Arrow>(marker_, &marker_->arrow())))
{
}

const std::shared_ptr<MarkerObject>& MarkerListObject::item(std::size_t index)
{
    return items_.at(index, list_.count(),
        [&](std::size_t i) { return std::make_shared<MarkerObject>(list_.item(i)); });
}

const std::shared_ptr<MarkerObject>& MarkerListObject::add(double x, double y, std::uint32_t color, int style)
{
    list_.add(x, y, color, style);
    return item(list_.count() - 1);
}

} // namespace velograph::dispatch
