#include "time_ticks.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace velograph::view {

namespace {
constexpr double Day = 86400.0;
// Seconds within which calendar dates are counted: well inside what QDateTime holds in
// milliseconds.
constexpr double CalendarLimit = 1e13;
// More ticks than this are never wanted on any screen.
constexpr double MaxTicks = 10000;

constexpr std::array<TimeStep, 33> Steps{{
    {TimeUnit::Millisecond, 1}, {TimeUnit::Millisecond, 2}, {TimeUnit::Millisecond, 5},
    {TimeUnit::Millisecond, 10}, {TimeUnit::Millisecond, 20}, {TimeUnit::Millisecond, 50},
    {TimeUnit::Millisecond, 100}, {TimeUnit::Millisecond, 200}, {TimeUnit::Millisecond, 500},
    {TimeUnit::Second, 1}, {TimeUnit::Second, 2}, {TimeUnit::Second, 5}, {TimeUnit::Second, 10},
    {TimeUnit::Second, 15}, {TimeUnit::Second, 30},
    {TimeUnit::Minute, 1}, {TimeUnit::Minute, 2}, {TimeUnit::Minute, 5}, {TimeUnit::Minute, 10},
    {TimeUnit::Minute, 15}, {TimeUnit::Minute, 30},
    {TimeUnit::Hour, 1}, {TimeUnit::Hour, 2}, {TimeUnit::Hour, 3}, {TimeUnit::Hour, 6}, {TimeUnit::Hour, 12},
    {TimeUnit::Day, 1}, {TimeUnit::Day, 2}, {TimeUnit::Week, 1},
    {TimeUnit::Month, 1}, {TimeUnit::Month, 3}, {TimeUnit::Month, 6},
    {TimeUnit::Year, 1},
}};

const char* const MonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

Qt::TimeSpec specOf(model::TimeZone zone)
{
    return zone == model::TimeZone::Local ? Qt::LocalTime : Qt::UTC;
}

QDateTime dateTimeOf(double seconds, model::TimeZone zone)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(seconds * 1000.0 + 0.5)), specOf(zone));
}

double secondsOf(const QDateTime& t)
{
    return double(t.toMSecsSinceEpoch()) / 1000.0;
}

// Ticks at whole multiples of `seconds` since 1970: steps under a minute, where every time zone's
// offset (whole minutes) keeps them on the local clock's multiples too.
void multiples(double lo, double hi, double seconds, double perSecond, Ticks& t)
{
    const double first = std::ceil(lo / seconds - 1e-9);
    const double last = std::floor(hi / seconds + 1e-9);
    if (last - first > MaxTicks)
        return;
    // Counted in the step's own unit and divided once, so that 0.3 s reads as 0.3 exactly.
    const double units = std::round(seconds * perSecond);
    for (double k = first; k <= last; k += 1)
        t.major.push_back(k * units / perSecond);
}

// Ticks at wall-clock times within each day, every `minutes`, from the day of lo to that of hi.
void wallClock(double lo, double hi, int minutes, model::TimeZone zone, Ticks& t)
{
    const QDateTime start = dateTimeOf(lo, zone);
    const QDate lastDate = dateTimeOf(hi, zone).date();
    int from = (start.time().hour() * 60 + start.time().minute()) / minutes * minutes;
    for (QDate d = start.date(); d <= lastDate && double(t.major.size()) <= MaxTicks; d = d.addDays(1), from = 0) {
        for (int m = from; m < 24 * 60; m += minutes) {
            const QTime wall(m / 60, m % 60);
            const QDateTime at(d, wall, specOf(zone));
            // A time that a change to daylight saving time skips has no tick.
            if (!at.isValid() || at.time() != wall || at.date() != d)
                continue;
            const double s = secondsOf(at);
            if (s > hi)
                return;
            if (s >= lo && (t.major.empty() || s > t.major.back()))
                t.major.push_back(s);
        }
    }
}

// Ticks at the midnights of the dates from `d` on, each `next` after the one before, for which
// `wanted` holds, within [lo, hi].
template <class Next, class Wanted>
void midnights(double lo, double hi, model::TimeZone zone, QDate d, Next next, Wanted wanted, Ticks& t)
{
    const QDate last = dateTimeOf(hi, zone).date();
    for (; d.isValid() && d <= last && double(t.major.size()) <= MaxTicks; d = next(d)) {
        if (!wanted(d))
            continue;
        const double s = secondsOf(d.startOfDay(specOf(zone)));
        if (s >= lo && s <= hi)
            t.major.push_back(s);
    }
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString dayText(QDate d)
{
    return QString::number(d.day()) + u' ' + QLatin1String(MonthNames[d.month() - 1]);
}

QString isoDate(QDate d)
{
    return QString::number(d.year()) + u'-' + twoDigits(d.month()) + u'-' + twoDigits(d.day());
}

QString timeText(const QDateTime& t, TimeStep step)
{
    const QTime c = t.time();
    QString text = twoDigits(c.hour()) + u':' + twoDigits(c.minute());
    if (step.unit == TimeUnit::Second || step.unit == TimeUnit::Millisecond)
        text += u':' + twoDigits(c.second());
    if (step.unit == TimeUnit::Millisecond) {
        const int decimals = step.count >= 100 ? 1 : step.count >= 10 ? 2 : 3;
        text += u'.' + QStringLiteral("%1").arg(c.msec(), 3, 10, QLatin1Char('0')).left(decimals);
    }
    return text;
}
} // namespace

double TimeStep::seconds() const
{
    switch (unit) {
    case TimeUnit::Millisecond: return count / 1000.0;
    case TimeUnit::Second: return count;
    case TimeUnit::Minute: return count * 60.0;
    case TimeUnit::Hour: return count * 3600.0;
    case TimeUnit::Day: return count * Day;
    case TimeUnit::Week: return count * 7 * Day;
    case TimeUnit::Month: return count * 30.44 * Day;
    case TimeUnit::Year: return count * 365.25 * Day;
    }
    return count;
}

TimeStep timeStepFor(double seconds)
{
    for (const TimeStep& s : Steps)
        if (s.seconds() >= seconds * (1 - 1e-9))
            return s;
    TimeStep years{TimeUnit::Year, 1};
    const double wanted = seconds / years.seconds();
    const double rounded = niceStep(wanted, 1);
    years.count = int(std::clamp(rounded, 1.0, 1e9));
    return years;
}

TimeStep nextTimeStep(TimeStep step)
{
    const auto at = std::find(Steps.begin(), Steps.end(), step);
    if (at != Steps.end() && at + 1 != Steps.end())
        return *(at + 1);
    if (step.unit != TimeUnit::Year)
        return Steps.back();
    return {TimeUnit::Year, int(std::min(nextNiceStep(step.count), 1e9))};
}

bool calendarRange(double lo, double hi)
{
    return std::abs(lo) <= CalendarLimit && std::abs(hi) <= CalendarLimit;
}

Ticks timeTicksAt(double lo, double hi, TimeStep step, model::TimeZone zone)
{
    Ticks t;
    if (lo > hi)
        std::swap(lo, hi);
    if (!calendarRange(lo, hi) || !(hi - lo <= step.seconds() * MaxTicks))
        return t;
    t.step = step.seconds();
    switch (step.unit) {
    case TimeUnit::Millisecond: multiples(lo, hi, step.seconds(), 1000.0, t); break;
    case TimeUnit::Second: multiples(lo, hi, step.seconds(), 1.0, t); break;
    case TimeUnit::Minute: wallClock(lo, hi, step.count, zone, t); break;
    case TimeUnit::Hour: wallClock(lo, hi, step.count * 60, zone, t); break;
    case TimeUnit::Day:
    case TimeUnit::Week:
        midnights(lo, hi, zone, dateTimeOf(lo, zone).date(), [](QDate d) { return d.addDays(1); },
            [&](QDate d) { return step.unit == TimeUnit::Week ? d.dayOfWeek() == 1 : (d.day() - 1) % step.count == 0; }, t);
        break;
    case TimeUnit::Month: {
        const QDate from = dateTimeOf(lo, zone).date();
        midnights(lo, hi, zone, QDate(from.year(), from.month(), 1), [](QDate d) { return d.addMonths(1); },
            [&](QDate d) { return (d.month() - 1) % step.count == 0; }, t);
        break;
    }
    case TimeUnit::Year: {
        const int year = dateTimeOf(lo, zone).date().year();
        const int count = step.count;
        const int first = year - ((year % count) + count) % count;
        midnights(lo, hi, zone, QDate(first, 1, 1), [count](QDate d) { return d.addYears(count); },
            [](QDate) { return true; }, t);
        break;
    }
    }
    return t;
}

TickTexts timeTexts(std::span<const double> ticks, TimeStep step, model::TimeZone zone)
{
    TickTexts out;
    if (ticks.empty())
        return out;
    std::vector<QDateTime> times;
    times.reserve(ticks.size());
    for (double s : ticks)
        times.push_back(dateTimeOf(s, zone));
    const QDate firstDate = times.front().date();
    const bool oneDate = std::all_of(times.begin(), times.end(), [&](const QDateTime& t) { return t.date() == firstDate; });
    const bool oneYear = std::all_of(times.begin(), times.end(), [&](const QDateTime& t) { return t.date().year() == firstDate.year(); });
    const bool underDay = step.seconds() < Day;
    if (step.unit != TimeUnit::Year) {
        if (underDay && oneDate)
            out.offset = isoDate(firstDate);
        else if (oneYear)
            out.offset = QString::number(firstDate.year());
    }
    int yearBefore = oneYear ? firstDate.year() : firstDate.year() - 1;
    for (const QDateTime& t : times) {
        const QDate d = t.date();
        const bool newYear = d.year() != yearBefore;
        yearBefore = d.year();
        const QString year = QString::number(d.year());
        QString text;
        switch (step.unit) {
        case TimeUnit::Year: text = year; break;
        case TimeUnit::Month:
            text = d.month() == 1 && !oneYear ? year : QLatin1String(MonthNames[d.month() - 1]) + (newYear ? u' ' + year : QString());
            break;
        case TimeUnit::Day:
        case TimeUnit::Week: text = dayText(d) + (newYear ? u' ' + year : QString()); break;
        default:
            text = !oneDate && t.time() == QTime(0, 0) ? dayText(d) + (newYear ? u' ' + year : QString()) : timeText(t, step);
        }
        out.values.push_back(text);
    }
    return out;
}

} // namespace velograph::view
