#pragma once
// How an axis spreads its values over its length, and the clock a date-time axis reads.

#include <cstdint>

namespace velograph::model {

enum class AxisScale : std::uint8_t {
    Linear,       // equal data steps take equal pixels (default)
    Logarithmic,  // equal ratios take equal pixels; values <= 0 are not drawn
    DateTime,     // linear, values are seconds since 1970-01-01 00:00 UTC, labelled as dates and times
};

enum class TimeZone : std::uint8_t {
    Utc,    // date-time labels in UTC (default)
    Local,  // date-time labels in the local time zone (TZ), daylight saving time included
};

} // namespace velograph::model
