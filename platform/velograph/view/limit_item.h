#pragma once
// A limit as drawn: its line (dashed while it has no colour of its own), the shading of its
// forbidden side when FillOutside is on, and its name at its right end (see LimitNames).

#include "band_pictures.h"
#include "drawable.h"
#include "limit_names.h"
#include "min_max_pyramid.h"
#include "polyline.h"
#include "raster_target.h"

#include "velograph/model/limit.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>

#include <unordered_map>
#include <vector>

namespace velograph::view {

struct StrokeScratch;

// A limit's points in data units with its offset applied; points that are not finite are left out.
std::vector<QPointF> limitPoints(const model::Limit& limit);

// Whether a limit's line is reduced per pixel column: its x is even or never falls.
bool reducible(const model::Limit& limit);
// The limit's line in logical pixels for the plot area `area`: reduced per pixel column as a
// curve's line is where it is reducible, from `pyramid` (none: every point in view and one on
// each side), else every point.
void limitPixels(const model::Limit& limit, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y, QRectF area,
    double pixelRatio, bool antialiased, Polyline& out);

// The limits' lines of one paint, each worked out once for the limit's own line and for the
// band beside it. Good for one plot area and one pair of maps: cleared as each paint begins.
class LimitLines {
public:
    // The line of `limit` as limitPixels gives it, worked out on the first call of the paint.
    const Polyline& of(const model::Limit& limit, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y,
        QRectF area, double pixelRatio, bool antialiased);
    void clear() { lines_.clear(); }

private:
    std::unordered_map<const model::Limit*, Polyline> lines_;
};

class LimitItem final : public Drawable {
public:
    // The name, if shown, is handed to `names` (not owned; none: no name) to be drawn with the
    // others. `target` is the paint's; `scratch` is reused from line to line. `pyramid` (none: every
    // point) is the limit's data's, built on its values without the offset; `lines` (none: the
    // item's own) holds the paint's limit lines.
    LimitItem(const model::Limit& limit, QColor color, bool dashed, LimitNames* names, bool antialiased,
        const RasterTarget& target, StrokeScratch& scratch, const MinMaxPyramid* pyramid = nullptr,
        LimitLines* lines = nullptr);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::Limit& limit_;
    QColor color_;
    LimitNames* names_;
    bool dashed_;
    bool antialiased_;
    RasterTarget target_;
    StrokeScratch& scratch_;
    const MinMaxPyramid* pyramid_;
    LimitLines* lines_;
};

// The tolerance band of a limit list: the area between its lower and its upper limit, over the x
// range both cover. With `pictures`, the fill is kept there between paints as `target` (the
// paint's) allows.
class BandItem final : public Drawable {
public:
    // `upperPyramid` and `lowerPyramid` (none: every point) are the limits' data's; `lines` (none:
    // the item's own) holds the paint's limit lines.
    BandItem(const model::Limit& upper, const model::Limit& lower, QColor fill, bool antialiased,
        const RasterTarget& target, BandPictures* pictures = nullptr, const MinMaxPyramid* upperPyramid = nullptr,
        const MinMaxPyramid* lowerPyramid = nullptr, LimitLines* lines = nullptr);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    // The band's outline in logical pixels through every point of both limits.
    QPolygonF outline(const ScaleMap& x, const ScaleMap& y) const;
    // The same through the limits' lines reduced per pixel column; the ends where both limits
    // cover x are taken from their data.
    QPolygonF reducedOutline(const ScaleMap& x, const ScaleMap& y, QRectF area) const;

    const model::Limit& upper_;
    const model::Limit& lower_;
    QColor fill_;
    bool antialiased_;
    RasterTarget target_;
    BandPictures* pictures_;
    const MinMaxPyramid* upperPyramid_;
    const MinMaxPyramid* lowerPyramid_;
    LimitLines* lines_;
};

} // namespace velograph::view
