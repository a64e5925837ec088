/*
 * Computes the time between two readings from their cell texts. MomentReader turns each row's
 * texts into a moment, referenceRow picks the row to measure from, and elapsedValue passes both
 * moments to difference, which ZEITDIFFERENZ also uses on plain texts. Dates and times are kept as
 * serials, whole days before the point and the part of the day after it.
 */
#include "grid/ElapsedTime.h"

#include "platform/Conversions.h"
#include "platform/DateText.h"

#include <cmath>

namespace grid {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double MinutesDivisor = 60;

double wholeDaysBetween(platform::Value::DateTime from, platform::Value::DateTime to)
{
    return std::trunc(to.serial) - std::trunc(from.serial);
}

double secondsBetween(platform::Value::DateTime from, platform::Value::DateTime to)
{
    // Day fractions cannot hold most seconds exactly, so the product is rounded to the nearest
    // whole second.
    return std::round((to.serial - from.serial) * SecondsPerDay);
}

using MaybeDate = std::optional<platform::Value::DateTime>;

float difference(const MaybeDate& d1, const MaybeDate& t1, const MaybeDate& d2, const MaybeDate& t2)
{
    if (d1 && d2) {
        if (!t1 || !t2)
            return static_cast<float>(wholeDaysBetween(*d1, *d2));
        // The rest of the first day, the whole days between and the elapsed part of the last day.
        static const platform::Value::DateTime lastSecond = platform::makeDateTime(1899, 12, 30, 23, 59, 59);
        static const platform::Value::DateTime midnight{0};
        // The added 1 covers the step from 23:59:59 to midnight. From 23:00 to 01:00 on the next
        // day: 0 + 3599 + 1 + 3600 = 7200. Within one day the day term is negative: 10:00 to 11:00
        // gives -86400 + 50399 + 1 + 39600 = 3600.
        const double seconds = (wholeDaysBetween(*d1, *d2) - 1) * SecondsPerDay + secondsBetween(*t1, lastSecond) + 1
            + secondsBetween(midnight, *t2);
        return static_cast<float>(seconds);
    }
    if (t1 && t2)
        return static_cast<float>(secondsBetween(*t1, *t2));
    return 0;
}

} // namespace

float ZEITDIFFERENZ(const QString& date1, const QString& time1, const QString& date2, const QString& time2)
{
    return difference(platform::parseDateText(date1), platform::parseDateText(time1), platform::parseDateText(date2),
                      platform::parseDateText(time2));
}

MomentReader::MomentReader(bool hasDateColumn, bool hasTimeColumn)
    : hasDateColumn_(hasDateColumn), hasTimeColumn_(hasTimeColumn)
{
}

ReadingMoment MomentReader::read(const QString& date, const QString& time)
{
    return {date.isEmpty() && time.isEmpty(), hasDateColumn_ ? dateOf(date) : std::nullopt,
            hasTimeColumn_ ? platform::parseDateText(time) : std::nullopt};
}

std::optional<platform::Value::DateTime> MomentReader::dateOf(const QString& text)
{
    // A text that is no date is remembered as well, so its repeats are not parsed again. As
    // lastDateText_ starts as none, even an empty first text counts as new.
    if (lastDateText_ != text) {
        lastDate_ = platform::parseDateText(text);
        lastDateText_ = text;
    }
    return lastDate_;
}

std::optional<float> elapsedValue(const ReadingMoment& reference, const ReadingMoment& reading, bool hasTimeColumn)
{
    if (reading.blank)
        return std::nullopt;
    if (!hasTimeColumn)
        return difference(reference.date, std::nullopt, reading.date, std::nullopt);
    // Has to come before difference, which would answer in days here and have them divided by 60
    // as if they were seconds.
    if (reference.date && reading.date && !(reference.time && reading.time))
        return std::nullopt;
    return difference(reference.date, reference.time, reading.date, reading.time) / MinutesDivisor;
}

int referenceRow(int row, int16_t rule, const std::function<bool(int row, int other)>& sameText)
{
    if (rule == 0)
        return 1;
    if (rule < 0)
        return row - 1;
    // Starts at the row itself and climbs while the text stays the same: from row 5, with rows 3
    // to 5 alike and row 2 different, the answer is 2.
    int above = row;
    while (above > 0 && sameText(above, row))
        --above;
    return above == 0 ? 1 : above;
}

} // namespace grid
