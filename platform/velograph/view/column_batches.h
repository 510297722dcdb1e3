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

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

class QPainter;

namespace velograph::view {

// Inline below, as the strokes call add() and addColumn() for every column of a dense curve.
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

inline void ColumnBatches::add(const QRectF& r, double share, double device)
{
    // floor(v + 0.5) in place of round: an instruction, not a call, for every column.
    const int level = int(std::floor(std::clamp(share, 0.0, 1.0) * Levels + 0.5));
    if (level <= 0 || r.height() <= 0)
        return;
    const double first = std::floor(r.left() / device + 0.5);
    const double last = std::max(first + 1.0, std::floor(r.right() / device + 0.5));
    for (double c = first; c < last; c += 1.0) {
        const double x = (c + 0.5) * device;
        if (direct_)
            direct_->blendColumn(x, r.top(), r.bottom(), shades_[level]);
        else
            batches_[level].emplace_back(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

// A bar that lies on whole device columns: whole rows solid, and with `coverage` >= 0 the rows
// its ends cut through in proportion, as an antialiased fill would; without, rounded to rows.
// `device` is the size of a device pixel in the painter's units.
inline void addColumn(ColumnBatches& batches, const QRectF& bar, double device, double coverage)
{
    const double top = bar.top() / device;
    const double bottom = bar.bottom() / device;
    auto rows = [&](double from, double to, double share) {
        if (to > from)
            batches.add(QRectF(bar.left(), from * device, bar.width(), (to - from) * device), share, device);
    };
    if (coverage < 0.0) {
        rows(std::round(top), std::max(std::round(top) + 1.0, std::round(bottom)), 1.0);
        return;
    }
    const double firstFull = std::ceil(top);
    const double lastFull = std::floor(bottom);
    if (firstFull > lastFull) {
        rows(std::floor(top), std::floor(top) + 1.0, coverage * (bottom - top));
        return;
    }
    rows(std::floor(top), firstFull, coverage * (firstFull - top));
    rows(firstFull, lastFull, coverage);
    rows(lastFull, lastFull + 1.0, coverage * (bottom - lastFull));
}

} // namespace velograph::view
