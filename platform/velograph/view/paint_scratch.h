#pragma once
// Buffers that drawing reuses from one line to the next and from paint to paint, so that a
// repaint allocates nothing for its lines once they have grown. The renderer owns them and hands
// them to what it draws; each curve is drawn to the end before the next takes them.

#include "column_batches.h"
#include "line_ink.h"
#include "polyline.h"

#include <QPointF>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace velograph::view {

// What stroking a polyline reuses.
struct StrokeScratch {
    ColumnBatches spill;          // the bars' shares in the columns beside them, drawn first
    ColumnBatches bars;
    std::vector<QPointF> normals; // of each segment of a wide line's piece, and at each point
    std::vector<QPointF> strand;  // one strand of a wide line
    std::vector<float> scale;     // lengths on their way to inverse square roots
    LineInk ink;                  // the thin lines' colour at every coverage
    OwnColourRows ownRows;        // where the bars left the thin lines' colour itself
    LineInk fillInk;              // the fills' colour at every coverage
};

// What drawing a curve reuses.
struct PaintScratch {
    // Points of a line whose buffers are kept for the next paint at most: a decimated line has a
    // few for each pixel column, one drawn point by point may have millions.
    static constexpr std::size_t MaxKeptPoints = 1 << 16;

    Polyline line;     // the curve's line in pixels
    Polyline clipped;  // the same cut to the box around the plot area
    Polyline shape;    // steps, sticks' bars or points' bars made from it
    StrokeScratch stroke;

    // Gives back the curve buffers that outgrew MaxKeptPoints.
    void giveBackHuge()
    {
        for (Polyline* kept : {&line, &clipped, &shape})
            if (kept->points.capacity() > MaxKeptPoints)
                *kept = Polyline{};
    }
};

} // namespace velograph::view
