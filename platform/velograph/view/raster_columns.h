#pragma once
// Vertical runs of one device pixel's width blended straight into the image a painter draws on.
// The raster engine draws such a run as a line of single-pixel spans, and the dense columns of a
// large curve are thousands of them: written here, they cost what their pixels cost.

#include <QPainter>
#include <QRect>
#include <QRgb>

#include <optional>

namespace velograph::view {

class RasterColumns {
public:
    // The painter's target, when it can be written directly: a raster image of 32-bit pixels,
    // drawn with source-over, mapped from logical pixels by one scale and a translation that
    // keep device pixels whole, clipped (if at all) to one rectangle. Otherwise nothing.
    static std::optional<RasterColumns> of(QPainter& painter);

    // Blends `premultiplied` over the device pixels of the column at logical x, between the
    // logical rows `top` and `bottom` (which lie on device pixel edges), as an aliased one-pixel
    // line from (x, top) to (x, bottom) does.
    void blend(double x, double top, double bottom, QRgb premultiplied) const;

private:
    QImage* image_ = nullptr;
    double scale_ = 1.0;
    double dx_ = 0.0;
    double dy_ = 0.0;
    QRect clip_;  // device pixels
};

} // namespace velograph::view
