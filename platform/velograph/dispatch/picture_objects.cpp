#include "picture_objects.h"

namespace velograph::dispatch {

namespace {

const Member<PictureListObject> pictureListMembers[] = {
    {1, "Count", Gets, 0, [](PictureListObject& self, const Args&, Kind) -> Variant {
         return static_cast<std::int32_t>(self.list().count());
     }},
    {3, "Add", Calls, 6, [](PictureListObject& self, const Args& args, Kind) -> Variant {
         // The four numbers come by reference; the picture list only reads them.
         self.list().add(args.string(0, "name"), args.string(1, "file"), args.finite(2, "x"), args.finite(3, "y"),
             args.finite(4, "sx"), args.finite(5, "sy"));
         return {};
     }},
};

} // namespace

const std::span<const Member<PictureListObject>> PictureListObject::members = pictureListMembers;

} // namespace velograph::dispatch
