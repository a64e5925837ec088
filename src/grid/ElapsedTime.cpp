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

bool isUsable(const QString& text)
{
    return readDateOrTime(text).has_value();
}

} // namespace

float ZEITDIFFERENZ(const QString& date1, const QString& time1, const QString& date2, const QString& time2)
{
    const auto d1 = readDateOrTime(date1);
    const auto d2 = readDateOrTime(date2);
    const auto t1 = readDateOrTime(time1);
    const auto t2 = readDateOrTime(time2);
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

std::optional<float> elapsedValue(const ReadingTime& reference, const ReadingTime& reading, bool hasDateColumn,
                                  bool hasTimeColumn)
{
    if (reading.date.isEmpty() && reading.time.isEmpty())
        return std::nullopt;
    if (!hasDateColumn)
        return ZEITDIFFERENZ(QString(), reference.time, QString(), reading.time) / MinutesDivisor;
    if (!hasTimeColumn)
        return ZEITDIFFERENZ(reference.date, QString(), reading.date, QString());
    const bool datesUsable = isUsable(reference.date) && isUsable(reading.date);
    const bool timesUsable = isUsable(reference.time) && isUsable(reading.time);
    if (datesUsable && !timesUsable)
        return std::nullopt;
    return ZEITDIFFERENZ(reference.date, reference.time, reading.date, reading.time) / MinutesDivisor;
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
