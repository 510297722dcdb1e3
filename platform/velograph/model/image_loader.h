#pragma once
// Where the model gets pictures from. The view supplies a loader over its image library; the
// model reads the size first and refuses pictures too large to decode before decoding them.

#include "velograph/export.h"

#include <memory>
#include <string>

namespace velograph::model {

struct VELOGRAPH_EXPORT ImageSize {
    int width = 0;   // pixels
    int height = 0;  // pixels
};

// A picture as a loader decoded it. The model keeps it and hands it back to the view unread; the
// view's loader makes its own kind, derived from this one.
class VELOGRAPH_EXPORT DecodedPicture {
public:
    virtual ~DecodedPicture();
};

// What a loader reports: on success `error` is empty (and `image` is set after load); on failure
// `error` says why ("not a picture", "cannot be read").
struct VELOGRAPH_EXPORT ImageResult {
    std::shared_ptr<const DecodedPicture> image;  // the decoded picture
    ImageSize size;
    std::string error;
};

class VELOGRAPH_EXPORT ImageLoader {
public:
    virtual ~ImageLoader() = default;

    // Reads only the file's header: its size in pixels, or why it is not a readable picture.
    virtual ImageResult probe(const std::string& path) = 0;
    // Decodes the picture.
    virtual ImageResult load(const std::string& path) = 0;
};

} // namespace velograph::model
