#pragma once
// The plot: everything a program gives the control, and the view of it that the user sees.
//
// Ownership: the plot owns its lists and what is in them; curves, limits and markers are shared
// handles, so a reference a program holds stays valid as long as it is held.
//
// The view range of each axis is, in this order of precedence: the user's zoom or pan (until the
// view is reset or the program sets that axis's range); while the plot holds pictures, the fit to
// them (equal scale on both axes in bitmap mode, each axis on its own otherwise); else the range
// set through the object model.

#include "velograph/export.h"

#include "axis.h"
#include "color_list.h"
#include "change_bus.h"
#include "curve_list.h"
#include "image_loader.h"
#include "limit_list.h"
#include "marker_list.h"
#include "picture_list.h"
#include "plot_settings.h"
#include "range.h"
#include "scale_map.h"
#include "switch.h"
#include "text_list.h"
#include "ticker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace velograph::model {

// The plot area in the control's logical pixels, from its top-left corner.
struct VELOGRAPH_EXPORT PlotArea {
    double left = 0;
    double top = 0;
    double width = 0;   // treated as at least 1 when mapping
    double height = 0;  // treated as at least 1 when mapping

    bool operator==(const PlotArea&) const = default;
};

class VELOGRAPH_EXPORT Plot {
public:
    Plot();
    ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    // Applies the stored initial settings (texts and their fonts, axis ranges and formats).
    void apply(const PlotSettings& settings);

    // Properties.
    ColorList& colors() { return colors_; }
    const ColorList& colors() const { return colors_; }
    TextList& texts() { return texts_; }
    const TextList& texts() const { return texts_; }
    // Options.MainSwitch: fill tolerance bands with the band fill colour; off by default.
    Switch& mainSwitch() { return mainSwitch_; }
    const Switch& mainSwitch() const { return mainSwitch_; }
    // Axes.BitmapMode: equal scale on both axes while pictures are shown; off by default.
    Switch& bitmapMode() { return bitmapMode_; }
    const Switch& bitmapMode() const { return bitmapMode_; }
    Axis& axis(AxisId id) { return axes_[static_cast<int>(id)]; }
    const Axis& axis(AxisId id) const { return axes_[static_cast<int>(id)]; }
    // True when the Y1 axis and its texts are to be shown: once a program has set its range.
    bool y1Used() const { return axis(AxisId::Y1).setByProgram(); }
    CurveList& curves() { return curves_; }
    const CurveList& curves() const { return curves_; }
    // The plot's own limits, which judge every curve.
    LimitList& limits() { return *limits_; }
    const LimitList& limits() const { return *limits_; }
    const std::shared_ptr<LimitList>& limitsHandle() const { return limits_; }
    MarkerList& markers() { return markers_; }
    const MarkerList& markers() const { return markers_; }
    PictureList& pictures() { return pictures_; }
    const PictureList& pictures() const { return pictures_; }
    Ticker& ticker() { return ticker_; }
    const Ticker& ticker() const { return ticker_; }

    // Counts every change to the plot.
    std::uint64_t revision() const { return changes_->revision(); }
    // Counts every change but new points of curves and limits.
    std::uint64_t frameRevision() const { return changes_->frameRevision(); }
    // Called after every change (the view repaints); one handler, replaced by the next call.
    void setChangeHandler(std::function<void(Change)> handler);
    // Where pictures come from; supplied by the view.
    void setImageLoader(std::shared_ptr<ImageLoader> loader);
    // Where the plot area is, in the control's logical pixels; set by the view on layout. Reports
    // no change: the view that lays out repaints, and nothing else follows from it.
    void setPlotArea(PlotArea area);
    const PlotArea& plotArea() const { return area_; }

    // The view.
    // The range the axis shows now.
    Range viewRange(AxisId id) const;
    // Data value <-> control pixel for the axis as shown now.
    ScaleMap scaleMap(AxisId id) const;
    // The same, were the plot area `area`: in bitmap mode the fit to the pictures depends on it.
    ScaleMap scaleMap(AxisId id, const PlotArea& area) const;
    double pixelToValue(AxisId id, double pixel) const;
    double valueToPixel(AxisId id, double value) const;
    // Zooms all axes by `factor` (> 1 in, < 1 out) around the control pixel (px, py). Bounded so
    // that every value stays finite and neighbouring pixels stay distinct values.
    void zoom(double factor, double px, double py);
    // Moves the view by (dx, dy) pixels, as if dragging the plot's content by that much.
    void pan(double dx, double dy);
    // Back to the fit to the pictures or the ranges set through the object model.
    void resetView();
    // True while some axis shows the user's zoom or pan.
    bool userView() const;
    // Switches the bitmap mode as the user does (the view then raises SettingChanged itself).
    void setBitmapModeByUser(bool on);

    // Operations.
    // Sets the X and Y ranges to span everything in the plot (curves, limits with their offsets,
    // markers, pictures); Y with 5% of its span as room above and below. Ends the user's view.
    void rescale();
    // Whether the curve is within its own limits and the plot's.
    bool withinLimits(const Curve& curve) const;

private:
    struct UserView {
        bool active = false;
        Range range;
        std::uint64_t serial = 0;  // rangeSerial of the axis when the user's view began
        bool bitmapMode = false;   // the bitmap mode when it began; switching it ends the view
    };

    Range fittedRange(AxisId id, const PlotArea& area) const;
    Range viewRange(AxisId id, const PlotArea& area) const;
    // `r` as the axis can show it: mappable, and positive on a logarithmic axis.
    Range shownRange(AxisId id, Range r) const;
    bool userViewHolds(AxisId id) const;
    void beginUserView();

    std::shared_ptr<ChangeBus> changes_;
    ColorList colors_;
    TextList texts_;
    Switch mainSwitch_;
    Switch bitmapMode_;
    std::array<Axis, 3> axes_;
    CurveList curves_;
    std::shared_ptr<LimitList> limits_;
    MarkerList markers_;
    PictureList pictures_;
    Ticker ticker_;
    PlotArea area_;
    std::array<UserView, 3> userViews_;
};

} // namespace velograph::model
