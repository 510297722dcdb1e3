#pragma once
// The points of a curve or of a limit, and how they are drawn. The x of point i is either
// x0 + i·dx (curves) or taken from an explicit array (limits). The control keeps its own copy of
// every array it is given.
//
// Points can be appended (curve_data_append.cpp): the values then grow at the end of one
// contiguous store, and a curve given a capacity keeps only its newest points. The store may hold
// a few older points before the first one shown (blockOrigin), so that dropping the oldest moves
// the store by whole blocks and the block extents shift instead of being taken again.

#include "velograph/export.h"

#include "block_extents.h"
#include "block_starts.h"
#include "color_setting.h"
#include "change_bus.h"
#include "range.h"
#include "samples.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velograph::model {

// How a curve's points are drawn.
enum class CurveMode : std::uint8_t {
    Line = 0,           // lines between the points (default)
    Points = 1,         // the points only
    LineAndPoints = 2,  // lines and a filled circle at each point
    Steps = 3,          // horizontal, then vertical steps
    Sticks = 4,         // a vertical line from y = 0 to each point
};

// What the data belongs to, which decides what points it accepts.
enum class DataRole : std::uint8_t {
    Curve,  // any y, NaN included (such a point fails the verdict)
    Limit,  // finite y and x that never decreases: a limit must be a real boundary
};

class VELOGRAPH_EXPORT CurveData {
public:
    // Empty data; `order` is its place in creation order, `defaultColor` what an unset colour reads.
    CurveData(std::shared_ptr<ChangeBus> changes, std::uint64_t order, std::uint32_t defaultColor,
        DataRole role = DataRole::Curve);

    // Points.
    std::size_t pointCount() const { return y_.size() - front_; }
    // True when x is x0 + i·dx; false when it comes from an explicit array.
    bool uniformX() const { return xs_.empty(); }
    // Start and step of uniform x, data units; 0 and 1 for new data.
    double x0() const;
    double dx() const { return dx_; }
    double x(std::size_t i) const
    {
        return xs_.empty() ? x0_ + static_cast<double>(dropped_ + i) * dx_ : xs_[front_ + i];
    }
    double y(std::size_t i) const { return y_[front_ + i]; }
    // The explicit x values; empty for uniform x.
    std::span<const double> explicitX() const { return std::span<const double>(xs_).subspan(xs_.empty() ? 0 : front_); }
    // True when x never decreases (always for uniform x with dx >= 0): a view can then find the
    // points of a pixel column by searching x.
    bool xNeverFalls() const { return xs_.empty() ? dx_ >= 0 : xNeverFalls_; }
    std::span<const double> y() const { return std::span<const double>(y_).subspan(front_); }
    // Min, max and gaps of each block of kernels::BlockSize values of y, taken as the values
    // came in; empty when not known. The blocks tile the store, in which point 0 is value
    // blockOrigin() (0 unless points were dropped), so they cover blockOrigin() + pointCount()
    // values.
    std::span<const kernels::BlockExtent> blockExtents() const { return extents_.blocks(); }
    std::size_t blockOrigin() const { return front_; }
    // The first explicit x of each block of kernels::BlockSize values, kept as the values came
    // in, which a view searches x that never falls through; empty for uniform x or when not
    // known. They tile the store as the extents do, from its value 0, not blockOrigin().
    std::span<const double> xBlockStarts() const { return xStarts_.starts(); }
    // Changes whenever the points change, so that a view can cache what it derives from them.
    std::uint64_t revision() const { return revision_; }
    // The revision at which the store was last replaced or moved: while it stays, later
    // revisions only appended values (and moved point 0 forward within the store), so that a
    // view extends what it derived instead of deriving it again.
    std::uint64_t storeRevision() const { return storeRevision_; }
    // The extents of the finite x and y values.
    Extent xExtent() const;
    Extent yExtent() const;

    // Appearance.
    // Line colour; unset by default, drawn in the default colour given at creation.
    ColorSetting& color() { return color_; }
    const ColorSetting& color() const { return color_; }
    // Opacity of the fill that fillOutside switches on, 0..255; default 80.
    int fillOpacity() const { return fillOpacity_; }
    void setFillOpacity(int opacity);
    // How the points are drawn; default Line.
    CurveMode mode() const { return mode_; }
    void setMode(int mode);
    // Drawing layer: higher levels over lower, equal levels in creation order; default 0.
    int level() const { return level_; }
    void setLevel(int level);
    DataRole role() const { return role_; }
    // Place in creation order among the plot's curves and limits.
    std::uint64_t order() const { return order_; }
    // For a limit: shade its forbidden side to the plot edge; for a curve: fill down to y = 0.
    // Default false.
    bool fillOutside() const { return fillOutside_; }
    void setFillOutside(bool on);

    // Operations.
    // Replaces the points by uniform x and the given y. Reuses the storage when the count is
    // unchanged. x0 and dx must be finite; for a limit, dx must not be negative and y finite
    // (the points are then left as they were).
    void setData(double x0, double dx, const Samples& y);
    // The same, taking the caller's vector as the data's own storage instead of copying it. `y`
    // is left holding the storage of the values replaced, and those values: the old array is not
    // freed here, and a caller that fills it and hands it in again allocates nothing. A limit
    // copies y instead, and leaves it as it was.
    void setData(double x0, double dx, std::vector<double>&& y);
    // Replaces the points by explicit x and y of equal size; x must be finite. For a limit, x must
    // not decrease (equal neighbours make a vertical edge) and y must be finite; a curve takes x
    // in any order and y with gaps.
    void setPoints(const Samples& x, const Samples& y);
    // Copies x (or y) of points first, first + 1, ... into out[0..]: min(count, pointCount − first,
    // out.size()) values; returns how many. first may be 0..pointCount.
    std::size_t copyX(std::size_t first, std::size_t count, std::span<double> out) const;
    std::size_t copyY(std::size_t first, std::size_t count, std::span<double> out) const;

    // Appending (curve_data_append.cpp). Each call checks all it is given first: a refused call
    // leaves the points as they were.
    // The most points one append takes: a larger array is refused before anything is allocated.
    static constexpr std::size_t MaxAppendCount = 100'000'000;
    // Keep only the newest `points` points (1..), dropping the oldest as new ones arrive; the
    // store then holds at most 1.1 × points values. nullopt, the default, keeps every point.
    void setCapacity(std::optional<std::size_t> points);
    std::optional<std::size_t> capacity() const { return capacity_; }
    // Appends y with uniform x: the next point's x follows the step. The data must not have
    // explicit x.
    void append(const Samples& y);
    // Appends points with explicit x, finite and never below the x before it. Data without
    // points takes explicit x from here on; data with uniform x refuses them.
    void append(const Samples& x, const Samples& y);

private:
    std::size_t copyCount(std::size_t first, std::size_t count, std::size_t room) const;
    // Counts a change; `appendedOnly` when values were only added at the end of the store.
    void changed(bool appendedOnly = false);
    // After the points were replaced: the store holds them from its start, within the capacity.
    void storeReplaced();
    // A new store of the newest points within `capacity`, with its whole room; may throw
    // std::bad_alloc, leaving the points as they were.
    void rebuildStore(std::size_t capacity);
    // Drops the oldest points down to `keep`; when the `room` new ones would not fit in the
    // store, moves the newest to its start and returns true.
    bool dropOldest(std::size_t keep, std::size_t room);
    void appendChecked(std::span<const double> x, std::span<const double> y);
    void takeExtents();
    // The block starts of the whole store again, or, after values were only appended, of its
    // new blocks alone; without memory for them there are none.
    void takeStarts();
    void extendStarts();

    std::shared_ptr<ChangeBus> changes_;
    ColorSetting color_;
    std::vector<double> xs_;
    std::vector<double> y_;
    BlockExtents extents_;
    BlockStarts xStarts_;
    double x0_ = 0;
    double dx_ = 1;
    // Appending: the store's index of point 0, how many points were dropped before it (uniform x
    // counts on from them), the capacity and its reserved room.
    std::size_t front_ = 0;
    std::uint64_t dropped_ = 0;
    std::optional<std::size_t> capacity_;
    std::uint64_t revision_ = 0;
    std::uint64_t storeRevision_ = 0;
    std::uint64_t order_;
    int fillOpacity_ = 80;
    int level_ = 0;
    CurveMode mode_ = CurveMode::Line;
    DataRole role_;
    bool fillOutside_ = false;
    bool xNeverFalls_ = true;
};

} // namespace velograph::model
