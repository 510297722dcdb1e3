#pragma once
// The plot's pictures, drawn under everything else, each over its data rectangle.

#include "velograph/export.h"

#include "change_bus.h"
#include "image_loader.h"
#include "range.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velograph::model {

struct VELOGRAPH_EXPORT Picture {
    std::string name;                   // as given to Add
    std::string file;                   // as given to Add
    std::string path;                   // the file as resolved
    std::shared_ptr<const DecodedPicture> image;  // what the loader decoded
    ImageSize size;                     // pixels
    double x = 0;                       // lower-left corner, data units
    double y = 0;
    double sx = 1;                      // picture pixels per data unit along X, > 0
    double sy = 1;                      // picture pixels per data unit along Y, > 0

    double width() const { return size.width / sx; }    // data units
    double height() const { return size.height / sy; }  // data units
};

class VELOGRAPH_EXPORT PictureList {
public:
    // Pictures with more pixels than this are refused before they are decoded.
    static constexpr std::int64_t MaxPixels = 64'000'000;

    explicit PictureList(std::shared_ptr<ChangeBus> changes) : changes_(std::move(changes)) {}

    std::size_t count() const { return pictures_.size(); }
    const std::vector<Picture>& pictures() const { return pictures_; }
    // The extent of all pictures in data units; empty without pictures.
    Extent xExtent() const;
    Extent yExtent() const;
    // The loader that add uses; none at first (add then fails).
    void setLoader(std::shared_ptr<ImageLoader> loader) { loader_ = std::move(loader); }

    // Loads the file (relative paths against the running program's folder, backslashes read as
    // separators) and adds it at (x, y) with sx, sy picture pixels per data unit. Throws an error
    // naming the file as resolved when it cannot be read, is not a picture or is too large.
    void add(std::string name, std::string file, double x, double y, double sx, double sy);

    // The path a file name given to add resolves to; an error when the program's folder cannot be
    // found (the working directory never stands in for it).
    static std::string resolve(const std::string& file);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::shared_ptr<ImageLoader> loader_;
    std::vector<Picture> pictures_;
};

} // namespace velograph::model
