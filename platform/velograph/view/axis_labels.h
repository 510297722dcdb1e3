#pragma once
// The labels of an axis: the ticks of its range with the smallest step whose labels keep clear
// of each other, and their texts; and the last labels of each axis kept, for the paints that
// change another axis's range only.

#include "ticks.h"

#include "velograph/model/axis_scale.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace velograph::view {

enum class AxisSide { Bottom, Left, Right };

struct AxisLabels {
    Ticks ticks;
    std::vector<QStringList> labels;  // one per major tick
    // When the labels are differences: the part all ticks share, as a label of its own, and the
    // height of its lines; empty and 0 otherwise.
    QStringList offset;
    double offsetHeight = 0.0;
    QFont font;
    // Widest label or offset (vertical axes), or tallest label block and the offset under it
    // (horizontal).
    double extent = 0.0;
};

// How an axis's values are spread and read: linear by default.
struct AxisScaling {
    model::AxisScale scale = model::AxisScale::Linear;
    model::TimeZone zone = model::TimeZone::Utc;  // of a date-time axis

    bool operator==(const AxisScaling&) const = default;
};

// The ticks of [lo, hi] over `pixels` of axis length with the smallest 1-2-5 step whose labels
// keep clear of each other, and their labels in the axis's format with its suffix. A
// logarithmic axis steps by decades (see log_ticks.h), a date-time axis by calendar steps (see
// time_ticks.h).
AxisLabels axisLabels(double lo, double hi, double pixels, AxisSide side, const QString& format,
    const QString& suffix, const QFont& font, AxisScaling scaling = {});

// The labels last laid out for each of the three axes, given again while what they depend on
// stays: a pan or a zoom along X leaves the Y axes as they were. A layout asks for each axis at a
// few lengths (its estimate, then the area that follows), so a few are kept of each.
class KeptAxisLabels {
public:
    // Lengths kept of each axis.
    static constexpr std::size_t Depth = 3;

    // What axisLabels(lo, hi, ...) returns, for axis number `axis` (0 to 2); valid until the
    // next call.
    const AxisLabels& labels(int axis, double lo, double hi, double pixels, AxisSide side, const QString& format,
        const QString& suffix, const QFont& font, AxisScaling scaling = {});

private:
    struct Kept {
        bool valid = false;
        double lo = 0.0;
        double hi = 0.0;
        double pixels = 0.0;
        AxisSide side = AxisSide::Bottom;
        QString format;
        QString suffix;
        AxisScaling scaling;
        AxisLabels labels;
    };
    struct OfAxis {
        std::array<Kept, Depth> kept;
        std::size_t next = 0;  // the one replaced next, the oldest
    };
    std::array<OfAxis, 3> axes_;
};

} // namespace velograph::view
