#pragma once
// What the device under a paint allows beyond drawing through the painter, worked out once when
// the paint starts and handed to whatever draws: writing pixels straight into its image, copying
// a kept picture onto it, filling from a texture as fills would, and drawing a kept band's
// picture. Each of these asks a little more or less of the device; they are answered side by
// side here so that the differences show.

#include "direct_raster.h"

#include <QImage>
#include <QRect>

#include <optional>

class QPainter;

namespace velograph::view {

// How a renderer draws.
enum class Rendering {
    Fast,       // min/max pyramids and thin lines written into the image where they can (default)
    Reference,  // every point, every line through the raster engine: what Fast is compared with
};

class RasterTarget {
public:
    // The painter's device and state as they are now; `rendering` says whether thin lines may
    // be written directly.
    static RasterTarget of(const QPainter& painter, Rendering rendering = Rendering::Fast);

    // Where pixels may be written straight into the image (a bar's columns, a kept frame's rows):
    // the raster engine on an image of 32-bit pixels of a format the writes know, drawn with
    // source-over at full opacity, mapped by one whole scale and a whole shift, clipped (if at
    // all) to one rectangle. The clip is the painter's at the time of the call, as each item sets
    // its own.
    std::optional<DirectRaster> direct(const QPainter& painter) const;
    // Whether thin antialiased lines are written directly too where `direct` allows it: not in
    // the reference rendering.
    bool linesDirect() const { return rendering == Rendering::Fast; }
    // The format of a picture that is copied onto the device without a conversion, pixel for
    // pixel, or Invalid: the painter must neither transform nor clip, and the raster engine must
    // draw onto one of the two formats the direct writes know.
    QImage::Format pictureFormat() const;
    // Whether a texture of opaque pixels lands exactly as fills of the same colours do: the
    // raster engine onto any 32-bit format, drawing opaquely, mapped by one scale and a shift
    // (not necessarily whole).
    bool texturesFillExactly() const;
    // Whether a picture kept in device pixels at `pixelRatio` lands on whole device pixels when
    // drawn at a logical point: the painter does not transform. Any device will do, as the
    // picture goes through the painter.
    bool takesKeptPictures() const { return worldIdentity; }

    // What the answers are made of.
    Rendering rendering = Rendering::Fast;
    bool rasterEngine = false;           // the painter draws through the raster engine
    QImage* image = nullptr;             // the image that engine draws on (a widget's backing store too)
    QImage::Format format = QImage::Format_Invalid;  // that image's format
    bool opaque = false;                 // source-over at full opacity
    bool worldIdentity = false;          // no transform set on the painter
    bool clipped = false;                // the painter clips
    bool aligned = false;                // device pixels = logical pixels × scale + shift
    bool wholePixels = false;            // ... with a whole scale and a whole shift
    double scale = 1.0;
    double dx = 0.0;
    double dy = 0.0;
    double pixelRatio = 1.0;             // the device's pixel ratio, at least 1
    std::optional<QRect> systemClip;     // the device's own clip, device pixels, when it is one rectangle
    bool systemClipRect = true;          // the device's own clip is none or one rectangle
};

} // namespace velograph::view
