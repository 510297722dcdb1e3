#pragma once
// Paints a whole plot: frame, pictures, grid, curves, limits and bands by level, marks of points
// outside their limits, markers, axes, texts and the measuring line. Keeps between paints what
// can be kept: each curve's min/max pyramid and the verdict marks, by the data's revision, and
// the frame as a picture while only data changes.

#include "band_pictures.h"
#include "drawable.h"
#include "frame_cache.h"
#include "limit_item.h"
#include "measure_item.h"
#include "min_max_pyramid.h"
#include "paint_scratch.h"
#include "plot_layout.h"
#include "raster_target.h"

#include "velograph/model/plot.h"

#include <QPalette>
#include <QSizeF>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace velograph::view {

class PlotRenderer {
public:
    // Curves with more points than this keep a pyramid; smaller ones are drawn point by point.
    static constexpr std::size_t PyramidThreshold = 4096;
    // Opacity of a tolerance band's fill.
    static constexpr int BandOpacity = 96;

    // Where the plot area goes in a control of `size` (logical pixels) for the plot as it is: the
    // area of layOutPlot.
    model::PlotArea layout(const model::Plot& plot, QSizeF size) const;

    // Paints the control as `layout` places its parts, with the plot area the plot holds (a
    // layout made for another area gives way to one around the plot's); `palette` resolves the
    // desktop's system colours.
    void paint(QPainter& painter, const model::Plot& plot, const PlotLayout& layout, const QPalette& palette,
        const Measurement& measurement);
    // Paints the control of `size` laid out around the plot area the plot holds.
    void paint(QPainter& painter, const model::Plot& plot, QSizeF size, const QPalette& palette,
        const Measurement& measurement);

    // Fast by default; the reference draws every point through the raster engine, for tests
    // and benchmarks to compare the fast drawing with.
    void setRendering(Rendering rendering) { rendering_ = rendering; }
    // Antialiasing of curves and limits; on by default.
    void setAntialiased(bool on) { antialiased_ = on; }
    // Keeping the frame as a picture between paints; on by default (off draws it every time, for
    // comparison).
    void setFrameCaching(bool on) { frameCaching_ = on; }
    // Keeping each tolerance band's fill as a picture between paints; on by default (off fills
    // it every time, for comparison).
    void setBandCaching(bool on) { bandCaching_ = on; }

private:
    struct CurveCache {
        std::weak_ptr<const model::CurveData> data;
        std::uint64_t revision = 0;
        std::uint64_t storeRevision = 0;
        MinMaxPyramid pyramid;
    };
    struct OutsideCache {
        std::weak_ptr<const model::Curve> curve;
        std::vector<std::uint64_t> key;
        std::vector<std::uint8_t> flags;
        bool any = false;
    };

    // The layout around the plot's own area, kept while nothing but data changes.
    const PlotLayout& layoutAroundPlotArea(const model::Plot& plot, QSizeF size);
    // Curves, limits and tolerance bands, in the order of dataLayers.
    void drawData(QPainter& painter, const RasterTarget& target, const model::Plot& plot, const QPalette& palette,
        const ScaleMap& x, const ScaleMap& y, QRectF area);
    const MinMaxPyramid* pyramidFor(const std::shared_ptr<model::CurveData>& data);
    const OutsideCache* outsideFor(const std::shared_ptr<model::Curve>& curve, const model::LimitList& plotLimits);
    void prune();

    std::unordered_map<const model::CurveData*, CurveCache> pyramids_;
    std::unordered_map<const model::Curve*, OutsideCache> outside_;
    Rendering rendering_ = Rendering::Fast;
    bool antialiased_ = true;
    PaintScratch scratch_;
    FrameCache frameCache_;
    KeptAxisLabels keptLabels_;
    std::optional<PlotLayout> keptLayout_;
    const model::Plot* keptFor_ = nullptr;
    std::uint64_t keptRevision_ = 0;
    BandPictures bandPictures_;
    LimitLines limitLines_;  // the limits' lines of the paint, for their own lines and the bands
    bool bandCaching_ = true;
    bool frameCaching_ = true;
};

} // namespace velograph::view
