#include "grid/ElapsedTime.h"

#include "grid/DateText.h"

#include "platform/Conversions.h"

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
    return difference(readDateOrTime(date1), readDateOrTime(time1), readDateOrTime(date2), readDateOrTime(time2));
}

std::optional<float> elapsedValue(const ReadingTime& reference, const ReadingTime& reading, bool hasDateColumn,
                                  bool hasTimeColumn)
{
    if (reading.date.isEmpty() && reading.time.isEmpty())
        return std::nullopt;
    const MaybeDate d1 = hasDateColumn ? readDateOrTime(reference.date) : std::nullopt;
    const MaybeDate d2 = hasDateColumn ? readDateOrTime(reading.date) : std::nullopt;
    const MaybeDate t1 = hasTimeColumn ? readDateOrTime(reference.time) : std::nullopt;
    const MaybeDate t2 = hasTimeColumn ? readDateOrTime(reading.time) : std::nullopt;
    if (!hasTimeColumn)
        return difference(d1, std::nullopt, d2, std::nullopt);
    if (hasDateColumn && d1 && d2 && !(t1 && t2))
        return std::nullopt;
    return difference(d1, t1, d2, t2) / MinutesDivisor;
}

int referenceRow(int row, int16_t rule, const std::function<QString(int row)>& keyText)
{
    if (rule == 0)
        return 1;
    if (rule < 0)
        return row - 1;
    const QString key = keyText(row);
    int above = row;
    while (above > 0 && keyText(above) == key)
        --above;
    return above == 0 ? 1 : above;
}

} // namespace grid
