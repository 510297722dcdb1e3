#include "marker_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<ArrowObject> arrowHandlers[] = {
    {"Direction", [](ArrowObject& self, const CallArguments& args, Kind) -> Variant {
         self.arrow().setDirection(args.i4(0, "direction"));
         return {};
     }},
    {"Length", [](ArrowObject& self, const CallArguments& args, Kind) -> Variant {
         self.arrow().setLength(args.finite(0, "length"));
         return {};
     }},
    {"Angle", [](ArrowObject& self, const CallArguments& args, Kind) -> Variant {
         self.arrow().setAngle(args.finite(0, "angle"));
         return {};
     }},
    {"Tangent", [](ArrowObject& self, const CallArguments& args, Kind) -> Variant {
         self.arrow().setTangent(args.boolean(0, "tangent"));
         return {};
     }},
};

constexpr Handler<MarkerObject> markerHandlers[] = {
    {"X", [](MarkerObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.marker().setX(args.finite(0, "x"));
             return {};
         }
         return self.marker().x();
     }},
    {"Y", [](MarkerObject& self, const CallArguments& args, Kind kind) -> Variant {
         if (kind == Kind::Put) {
             self.marker().setY(args.finite(0, "y"));
             return {};
         }
         return self.marker().y();
     }},
    {"Arrow", [](MarkerObject& self, const CallArguments&, Kind) -> Variant {
         return ObjectRef(self.arrow());
     }},
};

constexpr Handler<MarkerListObject> markerListHandlers[] = {
    {"Count", [](MarkerListObject& self, const CallArguments&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {"Item", [](MarkerListObject& self, const CallArguments& args, Kind) -> Variant {
         return ObjectRef(self.item(args.index(0, "index", self.list().count())));
     }},
    {"Add", [](MarkerListObject& self, const CallArguments& args, Kind) -> Variant {
         const double x = args.finite(0, "x");
         const double y = args.finite(1, "y");
         const std::uint32_t color = args.color(2, "colour");
         const int style = args.i4(3, "style");
         return ObjectRef(self.add(x, y, color, style));
     }},
};

} // namespace

static_assert(handlesEveryRow<ArrowObject>(members::Arrow, arrowHandlers));
const std::span<const Handler<ArrowObject>> ArrowObject::handlers = arrowHandlers;
static_assert(handlesEveryRow<MarkerObject>(members::Marker, markerHandlers));
const std::span<const Handler<MarkerObject>> MarkerObject::handlers = markerHandlers;
static_assert(handlesEveryRow<MarkerListObject>(members::MarkerList, markerListHandlers));
const std::span<const Handler<MarkerListObject>> MarkerListObject::handlers = markerListHandlers;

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
