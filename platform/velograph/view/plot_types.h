#pragma once
/// @file
/// The named choices of the plot's Qt face, and the one type its data arrives as. Each enum's
/// values are those the object model numbers, so that both faces speak of the same setting.

#include "velograph/export.h"

#include <QList>
#include <QObject>

#include <initializer_list>
#include <span>
#include <vector>

/// The plot control's Qt face: the widget, the handles to what it holds, and their named choices.
namespace velograph::view {
Q_NAMESPACE_EXPORT(VELOGRAPH_EXPORT)

/// How a curve's points are drawn.
enum class CurveMode {
    Line = 0,           ///< lines between the points (default)
    Points = 1,         ///< the points only
    LineAndPoints = 2,  ///< lines and a filled circle of about 5 pixels at each point
    Steps = 3,          ///< horizontal, then vertical steps
    Sticks = 4,         ///< a vertical line from y = 0 to each point
};
Q_ENUM_NS(CurveMode)

/// Which side of a limit is allowed.
enum class LimitKind {
    Upper = 1,  ///< curves must stay at or below it
    Lower = 2,  ///< curves must stay at or above it
};
Q_ENUM_NS(LimitKind)

/// How a marker is drawn, about 7 pixels across (the dot about 3).
enum class MarkerStyle {
    None = 0,            ///< not drawn
    Dot = 1,             ///< a small filled dot
    Plus = 2,            ///< +
    Cross = 3,           ///< x
    Star = 4,            ///< + and x together
    Circle = 5,          ///< an open circle
    Square = 6,          ///< an open square
    Diamond = 7,         ///< an open diamond
    TriangleUp = 8,      ///< an open triangle, point up
    TriangleDown = 9,    ///< an open triangle, point down
    FilledSquare = 10,   ///< a filled square
    FilledDiamond = 11,  ///< a filled diamond
    FilledCircle = 12,   ///< a filled circle
};
Q_ENUM_NS(MarkerStyle)

/// Where a marker's arrow has its head.
enum class ArrowDirection {
    None = 0,  ///< a plain line
    Out = 1,   ///< head at the far end (default)
    In = 2,    ///< head at the marker
};
Q_ENUM_NS(ArrowDirection)

/// Grid lines of an axis.
enum class GridLines {
    None = 0,           ///< no grid lines
    Major = 1,          ///< a line at each labelled tick (default)
    MajorAndMinor = 2,  ///< and fainter lines between them
};
Q_ENUM_NS(GridLines)

/// The plot's axes.
enum class Axis {
    X = 0,   ///< horizontal, at the bottom
    Y = 1,   ///< vertical, at the left
    Y1 = 2,  ///< second vertical axis, at the right; shown once its range is set
};
Q_ENUM_NS(Axis)

/// How an axis spreads its values over its length.
enum class AxisScale {
    Linear = 0,       ///< equal steps of value take equal lengths (default)
    Logarithmic = 1,  ///< equal ratios take equal lengths: ticks at decades; values <= 0 are not drawn
    DateTime = 2,     ///< linear; values are seconds since 1970-01-01 00:00 UTC, labelled as dates and times
};
Q_ENUM_NS(AxisScale)

/// The clock a date-time axis's labels read.
enum class AxisTimeZone {
    Utc = 0,    ///< UTC (default)
    Local = 1,  ///< the local time zone (TZ), with its daylight saving time
};
Q_ENUM_NS(AxisTimeZone)

/// The plot's texts; all empty (not drawn) by default.
enum class TextRole {
    Title = 0,            ///< above the plot area, bold
    XTitle = 1,           ///< the X axis's title
    YTitle = 2,           ///< the Y axis's title, beside it
    Y1Title = 3,          ///< the Y1 axis's title, beside it
    XSuffix = 4,          ///< what %X stands for in the X axis's tick-label format
    YSuffix = 5,          ///< what %X stands for in the Y axis's tick-label format
    Y1Suffix = 6,         ///< what %X stands for in the Y1 axis's tick-label format
    XUnit = 7,            ///< shown in brackets after the X axis's title
    YUnit = 8,            ///< shown in brackets after the Y axis's title
    Y1Unit = 9,           ///< shown in brackets after the Y1 axis's title
    LeftFootnote = 10,    ///< below the plot area, at the left
    CentreFootnote = 11,  ///< below the plot area, in the centre
    RightFootnote = 12,   ///< below the plot area, at the right
};
Q_ENUM_NS(TextRole)

/// The plot's own colours.
enum class ColorRole {
    Background = 0,  ///< the control around the plot area; the desktop's button face by default
    PlotArea = 1,    ///< black by default
    Axes = 2,        ///< the frame, ticks and tick labels; the desktop's window text by default
    Grid = 3,        ///< dark grey by default
    Text = 4,        ///< title, axis titles and footnotes; the desktop's window text by default
    BandFill = 5,    ///< a tolerance band's fill while band filling is on; translucent green
    Measure = 6,     ///< the measuring line and its readout; white by default
    Outside = 7,     ///< marks of points outside their limits; red by default
};
Q_ENUM_NS(ColorRole)

/// Where the legend goes: an entry per curve, limit and tolerance band, with a sample of its line
/// or fill and its name.
enum class LegendPosition {
    None = 0,         ///< no legend (default)
    TopLeft = 1,      ///< inside the plot area, in its top-left corner
    TopRight = 2,     ///< inside the plot area, in its top-right corner
    BottomLeft = 3,   ///< inside the plot area, in its bottom-left corner
    BottomRight = 4,  ///< inside the plot area, in its bottom-right corner
    Right = 5,        ///< outside, to the right of the plot area, which makes room for it
    Below = 6,        ///< outside, below the plot and its texts, in rows; the plot area makes room
};
Q_ENUM_NS(LegendPosition)

/// Why a plot could not be saved. A file that is not written leaves nothing behind: the plot is
/// written beside it in the same folder and renamed only when complete.
enum class SaveError {
    None = 0,           ///< saved
    UnknownFormat = 1,  ///< the name ends in none of .png, .svg, .pdf
    NoSuchFolder = 2,   ///< the folder the file would go in does not exist
    NotPermitted = 3,   ///< no file can be made in that folder (permissions, or a folder by that name)
    WriteFailed = 4,    ///< writing or renaming failed midway (the disk full, for one)
    InvalidSize = 5,    ///< the size or pixel ratio is not a picture's (empty, or too big to allocate)
};
Q_ENUM_NS(SaveError)

/// Numbers handed to the plot, which keeps its own copy: from a QList, a std::vector, a span or
/// a braced list. Only the call that takes them reads them.
class Values {
public:
    /// @{
    /// A view of the caller's numbers, which must live until the call that takes them returns.
    Values(std::span<const double> values) : values_(values) {}
    Values(std::span<double> values) : values_(values) {}
    Values(const QList<double>& values) : values_(values.constData(), std::size_t(values.size())) {}
    Values(const std::vector<double>& values) : values_(values) {}
    Values(std::initializer_list<double> values) : values_(values.begin(), values.size()) {}
    /// @}

    /// The numbers, as given.
    std::span<const double> span() const { return values_; }

private:
    std::span<const double> values_;
};

} // namespace velograph::view
