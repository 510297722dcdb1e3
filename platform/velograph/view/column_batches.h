#pragma once
// Columns of whole device pixels to fill in one colour at a few levels of opacity. Into an image
// that can be written directly they are blended as they come; elsewhere they are drawn one batch
// per level as vertical one-pixel lines: the aliased line stroker blends them directly, where
// filling translucent rectangles costs a round trip through the raster engine's threads.

#include "direct_raster.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QRgb>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace velograph::view {

class ColumnBatches {
public:
    static constexpr int Levels = 16;

    // Starts anew in `colour`, blending straight into `direct` when it is given (which must
    // outlive the batches' use).
    void start(const std::optional<DirectRaster>& direct, QColor colour);
    // `r` spans whole device columns of width `device`; each gets its line at `share` of the
    // colour, rounded to a level.
    void add(const QRectF& r, double share, double device);
    // Draws what was not blended as it came.
    void finish(QPainter& painter);

private:
    // The colour at opacity level `level` of Levels.
    QColor shadeAt(int level) const;

    std::vector<QLineF> batches_[Levels + 1];
    const DirectRaster* direct_ = nullptr;
    QColor colour_;
    std::array<QRgb, Levels + 1> shades_{};
};

// A bar that lies on whole device columns: whole rows solid, and with `coverage` >= 0 the rows
// its ends cut through in proportion, as an antialiased fill would; without, rounded to rows.
// `device` is the size of a device pixel in the painter's units.
void addColumn(ColumnBatches& batches, const QRectF& bar, double device, double coverage);

} // namespace velograph::view
