#include "picture_list.h"
#include "model_error.h"
#include "number_text.h"

#include "desktop/program_paths.h"

namespace velograph::model {

// Out of line, so that the class has one home for its type information: the view tells its own
// pictures from others' by it.
DecodedPicture::~DecodedPicture() = default;

Extent PictureList::xExtent() const
{
    Extent e;
    for (const Picture& p : pictures_) {
        e.add(p.x);
        e.add(p.x + p.width());
    }
    return e;
}

Extent PictureList::yExtent() const
{
    Extent e;
    for (const Picture& p : pictures_) {
        e.add(p.y);
        e.add(p.y + p.height());
    }
    return e;
}

std::string PictureList::resolve(const std::string& file)
{
    try {
        return desktop::resolveProgramPath(file).string();
    } catch (const desktop::ProgramPathError& e) {
        throw ModelError("picture " + file + " cannot be found: " + e.what());
    }
}

void PictureList::add(std::string name, std::string file, double x, double y, double sx, double sy)
{
    checkFinite(x, "x");
    checkFinite(y, "y");
    checkFinite(sx, "sx");
    checkFinite(sy, "sy");
    if (sx <= 0 || sy <= 0)
        throw ModelError("sx " + numberText(sx) + " and sy " + numberText(sy) + " must be greater than 0");
    Picture picture;
    picture.path = resolve(file);
    if (!loader_)
        throw ModelError("picture " + picture.path + " cannot be read: the control has no picture reader");
    ImageResult probe = loader_->probe(picture.path);
    if (!probe.error.empty())
        throw ModelError("picture " + picture.path + " " + probe.error);
    if (probe.size.width <= 0 || probe.size.height <= 0)
        throw ModelError("picture " + picture.path + " has no pixels");
    const std::int64_t pixels = std::int64_t{probe.size.width} * probe.size.height;
    if (pixels > MaxPixels)
        throw ModelError("picture " + picture.path + " has " + std::to_string(probe.size.width) + "x"
            + std::to_string(probe.size.height) + " pixels, more than the " + std::to_string(MaxPixels)
            + " the control accepts");
    ImageResult loaded = loader_->load(picture.path);
    if (!loaded.error.empty())
        throw ModelError("picture " + picture.path + " " + loaded.error);
    if (!loaded.image)
        throw ModelError("picture " + picture.path + " could not be decoded");
    picture.name = std::move(name);
    picture.file = std::move(file);
    picture.image = std::move(loaded.image);
    picture.size = probe.size;
    picture.x = x;
    picture.y = y;
    picture.sx = sx;
    picture.sy = sy;
    pictures_.push_back(std::move(picture));
    changes_->notify(Change::Pictures);
}

} // namespace velograph::model
