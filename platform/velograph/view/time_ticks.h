#pragma once
// Ticks and labels of a date-time axis, whose values are seconds since 1970-01-01 00:00 UTC:
// major ticks at calendar steps from a millisecond to years, in UTC or in local time, and labels
// that show what changes from tick to tick, with the part all ticks share (their date, their
// year) written once.

#include "tick_label.h"
#include "ticks.h"

#include "velograph/model/axis_scale.h"

#include <span>

namespace velograph::view {

enum class TimeUnit { Millisecond, Second, Minute, Hour, Day, Week, Month, Year };

struct TimeStep {
    TimeUnit unit = TimeUnit::Second;
    int count = 1;

    // The step's length in seconds; a month counts 30.44 days, a year 365.25.
    double seconds() const;
    bool operator==(const TimeStep&) const = default;
};

// The smallest calendar step at least `seconds` long: 1, 2, 5, 10, 20, 50, 100, 200, 500 ms;
// 1, 2, 5, 10, 15, 30 s; 1, 2, 5, 10, 15, 30 min; 1, 2, 3, 6, 12 h; 1, 2 days; a week; 1, 3, 6
// months; then years by the 1, 2, 5 rule.
TimeStep timeStepFor(double seconds);
// The step after `step` in that sequence.
TimeStep nextTimeStep(TimeStep step);

// Whether a range of seconds lies where calendar ticks can be counted (within about 300,000
// years of 1970); outside, a date-time axis is labelled as a linear one.
bool calendarRange(double lo, double hi);

// Ticks of [lo, hi] (either order) at `step` in `zone`: at whole multiples of the step within
// each day (local wall-clock times a daylight saving change skips are left out), at midnights
// for days (every other day of the month for 2 days, Mondays for weeks), at the first of the
// month for months (January, April... for 3 months) and at 1 January of years that are whole
// multiples of the count. No minor ticks.
Ticks timeTicksAt(double lo, double hi, TimeStep step, model::TimeZone zone);

// The labels of `ticks` at `step`: times as HH:mm, HH:mm:ss or HH:mm:ss.zzz (with the decimals
// the step needs), days as "25 Dec", months as "Mar" (January as its year), years as "2026".
// The offset is the date all ticks of a step under a day share (2026-12-25), or else the year
// they share; without one, a midnight among times shows its day, and a tick in a year other
// than the one before it shows that year too.
TickTexts timeTexts(std::span<const double> ticks, TimeStep step, model::TimeZone zone);

} // namespace velograph::view
