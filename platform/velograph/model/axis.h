#pragma once
// One axis of the plot: the range set through the object model, its grid and the format of its
// tick labels. What the view shows right now (zoomed, panned, fitted to pictures) is the plot's.

#include "velograph/export.h"

#include "axis_scale.h"
#include "change_bus.h"
#include "range.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velograph::model {

enum class AxisId : std::uint8_t {
    X = 0,   // horizontal, at the bottom
    Y = 1,   // vertical, at the left
    Y1 = 2,  // second vertical axis, at the right; shown only while used
};

class VELOGRAPH_EXPORT Axis {
public:
    Axis(std::shared_ptr<ChangeBus> changes, AxisId id);

    AxisId id() const { return id_; }
    bool vertical() const { return id_ != AxisId::X; }
    // The range set through the object model, data units; default 0..1.
    const Range& range() const { return range_; }
    // Changes whenever the range is set, so that a user's zoom of an older range ends.
    std::uint64_t rangeSerial() const { return serial_; }
    // Set the lower or upper end (finite).
    void setMinimum(double v);
    void setMaximum(double v);
    void setRange(Range range);
    // Grid lines: 0 none, 1 major lines (default), 2 major and minor.
    int grid() const { return grid_; }
    void setGrid(int grid);
    // Tick-label format: %x the value, %X the axis's suffix text, the two characters \n a line
    // break; default "%x".
    const std::string& format() const { return format_; }
    void setFormat(std::string format);
    // Linear (default), logarithmic or date-time. A logarithmic axis shows only positive values:
    // an end of the range that is not positive is shown as a thousandth of the other end, and a
    // range with no positive end as 1..10; the range itself is kept as set.
    AxisScale scale() const { return scale_; }
    void setScale(AxisScale scale);
    // The clock of a date-time axis's labels; default UTC.
    TimeZone timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone zone);
    // True once a program has set the range through the object model (what makes Y1 show).
    bool setByProgram() const { return setByProgram_; }

    // Stores settings from the stored initial settings, which do not count as the program's.
    void initialise(Range range, std::string format);

private:
    void rangeChanged();

    std::shared_ptr<ChangeBus> changes_;
    Range range_;
    std::string format_ = "%x";
    std::uint64_t serial_ = 0;
    int grid_ = 1;
    AxisId id_;
    AxisScale scale_ = AxisScale::Linear;
    TimeZone timeZone_ = TimeZone::Utc;
    bool setByProgram_ = false;
};

} // namespace velograph::model
