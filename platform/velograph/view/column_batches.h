#pragma once
// Columns of whole device pixels to fill in one colour at a few levels of opacity. Into an image
// that can be written directly they are blended as they come; elsewhere they are drawn one batch
// per level as vertical one-pixel lines: the aliased line stroker blends them directly, where
// filling translucent rectangles costs a round trip through the raster engine's threads.

#include "direct_raster.h"

#include <QColor>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

class QPainter;

namespace velograph::view {

// The rows of a bar one device column wide, from device row `top` to `bottom` (fractional):
// whole rows solid, and with `coverage` >= 0 the rows its ends cut through in proportion, as an
// antialiased fill would; without, rounded to rows. Each run covers rows [from, to) at `level`
// of ColumnBatches::Levels; runs of no rows or no opacity are left out, and no two overlap.
struct BarRows {
    struct Run {
        double from;
        double to;
        int level;
    };
    std::array<Run, 3> runs;
    int count = 0;
};

// Inline below, as the strokes call add() and addColumn() for every column of a dense curve.
//
// Into an image that a device pixel of the bars maps onto whole, columns that each come right of
// the one before are kept and written at finish(): no two of them share a pixel, so the order
// they are written in does not show, and the solid runs of four neighbouring columns are written
// together, a row of the four at a time (a row across sixteen at a time measured slower). The
// first column out of that order writes the kept ones, in order, and the rest as they come.
class ColumnBatches {
public:
    static constexpr int Levels = 16;

    // Starts anew in `colour`, blending straight into `direct` when it is given (which must
    // outlive the batches' use); `device` is the size of a device pixel in the painter's units.
    void start(const std::optional<DirectRaster>& direct, QColor colour, double device);
    // Device columns [first, last) (whole numbers) each get `rows`.
    void add(double first, double last, const BarRows& rows);
    // Draws what was not blended as it came.
    void finish(QPainter& painter);
    // After finish(): rows that the solid runs left in the colour itself in both of two
    // neighbouring device columns, into `out`; none unless every column was kept.
    void ownColourRows(OwnColourRows& out) const;
    // The colour itself, as the solid runs write it.
    QRgb solidShade() const { return shades_[Levels]; }

private:
    // The colour at opacity level `level` of Levels.
    QColor shadeAt(int level) const;
    // Whether the rows lie where device rows of the direct image are whole numbers as they are.
    bool onWholeRows(const BarRows& rows) const;

    // A column's runs as device rows of the image, kept to be written at finish().
    struct Kept {
        int column;
        int count;
        std::array<int, 3> from;
        std::array<int, 3> to;
        std::array<int, 3> level;
    };
    void keep(int column, const BarRows& rows);
    // Writes the runs of `k`, in order, as they would have been as they came.
    void writeKept(const Kept& k) const;
    // Writes all kept columns, neighbouring ones a row at a time, and forgets them.
    void writeAllKept();

    std::vector<QLineF> batches_[Levels + 1];
    const DirectRaster* direct_ = nullptr;
    double device_ = 1.0;
    // With a scale of a power of two that maps a device pixel of the bars onto one of the image,
    // a device column or row of the bars is one of the image shifted by this much: the bars are
    // then written as whole runs, with no logical coordinates in between.
    std::optional<QPoint> wholeShift_;
    std::vector<Kept> kept_;
    // The solid run each kept column was written with at finish(), rows [from, to).
    struct Solid {
        int column;
        int from;
        int to;
    };
    std::vector<Solid> solid_;
    bool keeping_ = false;  // columns are kept while each comes right of the one before
    QColor colour_;
    std::array<QRgb, Levels + 1> shades_{};
};

inline BarRows barRows(double top, double bottom, double coverage)
{
    BarRows out;
    auto rows = [&](double from, double to, double share) {
        // An empty run or share (a bar reaching an infinity gives NaN) is left out before the
        // share is made a whole level.
        if (!(to > from) || !(share > 0.0))
            return;
        // floor(v + 0.5) in place of round: an instruction, not a call, for every column.
        const int level = int(std::floor(std::min(share, 1.0) * ColumnBatches::Levels + 0.5));
        if (level > 0)
            out.runs[std::size_t(out.count++)] = {from, to, level};
    };
    if (coverage < 0.0) {
        rows(std::round(top), std::max(std::round(top) + 1.0, std::round(bottom)), 1.0);
        return out;
    }
    const double firstFull = std::ceil(top);
    const double lastFull = std::floor(bottom);
    if (firstFull > lastFull) {
        rows(std::floor(top), std::floor(top) + 1.0, coverage * (bottom - top));
        return out;
    }
    rows(std::floor(top), firstFull, coverage * (firstFull - top));
    rows(firstFull, lastFull, coverage);
    rows(lastFull, lastFull + 1.0, coverage * (bottom - lastFull));
    return out;
}

inline bool ColumnBatches::onWholeRows(const BarRows& rows) const
{
    // Within this reach a row's number times a device pixel, and back, is exact.
    constexpr double Reach = double(1 << 24);
    for (int k = 0; k < rows.count; ++k) {
        const BarRows::Run& run = rows.runs[std::size_t(k)];
        if (!(run.from > -Reach && run.to < Reach))
            return false;
    }
    return wholeShift_.has_value();
}

inline void ColumnBatches::add(double first, double last, const BarRows& rows)
{
    if (rows.count == 0)
        return;
    const bool whole = onWholeRows(rows) && first > -1e9 && last < 1e9;
    if (keeping_) {
        const int column = whole ? int(first) + wholeShift_->x() : 0;
        if (whole && last - first == 1.0 && (kept_.empty() || column > kept_.back().column))
            return keep(column, rows);
        for (const Kept& k : kept_)
            writeKept(k);
        kept_.clear();
        keeping_ = false;
    }
    if (whole) {
        for (int c = int(first); c < int(last); ++c) {
            for (int k = 0; k < rows.count; ++k) {
                const BarRows::Run& run = rows.runs[std::size_t(k)];
                direct_->blendRows(c + wholeShift_->x(), int(run.from) + wholeShift_->y(), int(run.to) + wholeShift_->y(),
                    shades_[std::size_t(run.level)]);
            }
        }
        return;
    }
    const double device = device_;
    for (double c = first; c < last; c += 1.0) {
        const double x = (c + 0.5) * device;
        for (int k = 0; k < rows.count; ++k) {
            const BarRows::Run& run = rows.runs[std::size_t(k)];
            const double top = run.from * device;
            const double bottom = top + (run.to - run.from) * device;
            if (direct_)
                direct_->blendColumn(x, top, bottom, shades_[std::size_t(run.level)]);
            else
                batches_[run.level].emplace_back(QPointF(x, top), QPointF(x, bottom));
        }
    }
}

inline void ColumnBatches::keep(int column, const BarRows& rows)
{
    Kept& k = kept_.emplace_back();
    k.column = column;
    k.count = rows.count;
    for (int r = 0; r < rows.count; ++r) {
        const BarRows::Run& run = rows.runs[std::size_t(r)];
        k.from[std::size_t(r)] = int(run.from) + wholeShift_->y();
        k.to[std::size_t(r)] = int(run.to) + wholeShift_->y();
        k.level[std::size_t(r)] = run.level;
    }
}

// A bar that lies on whole device columns, its rows as barRows() makes them. `device` is the
// size of a device pixel in the painter's units.
inline void addColumn(ColumnBatches& batches, const QRectF& bar, double device, double coverage)
{
    const double first = std::floor(bar.left() / device + 0.5);
    const double last = std::max(first + 1.0, std::floor(bar.right() / device + 0.5));
    batches.add(first, last, barRows(bar.top() / device, bar.bottom() / device, coverage));
}

} // namespace velograph::view
