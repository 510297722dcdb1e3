#include "picture_objects.h"

namespace velograph::dispatch {

namespace {

constexpr Handler<PictureListObject> pictureListHandlers[] = {
    {"Count", [](PictureListObject& self, const CallArguments&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {"Add", [](PictureListObject& self, const CallArguments& args, Kind) -> Variant {
         // The four numbers come by reference; the picture list only reads them.
         self.list().add(args.string(0, "name"), args.string(1, "file"), args.finite(2, "x"), args.finite(3, "y"),
             args.finite(4, "sx"), args.finite(5, "sy"));
         return {};
     }},
};

} // namespace

static_assert(handlesEveryRow<PictureListObject>(members::BitmapList, pictureListHandlers));
const std::span<const Handler<PictureListObject>> PictureListObject::handlers = pictureListHandlers;

} // namespace velograph::dispatch
