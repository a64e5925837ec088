/*
 * Translates between date serials, calendar fields and text. A serial counts days from 1899-12-30,
 * with the time of day as its fraction. Output first takes a serial apart with split(), which also
 * checks its range, and then joins padded fields with fixed or locale separators. Input cuts text
 * into digit fields, checks their shape and hands the numbers to validDateTime() or timeOfDay(),
 * which refuse impossible dates and times. Parsers report unreadable text as none; checkedSerial()
 * and makeDateTime() throw instead.
 */
#include "platform/DateText.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"

#include <QDate>
#include <QStringTokenizer>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr int SecondsPerDay = 86400;
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

const QDate& serialOrigin()
{
    static const QDate origin(1899, 12, 30);
    return origin;
}

struct DateTimeParts {
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool hasTime() const { return hour != 0 || minute != 0 || second != 0; }
};

// Before the origin the serial counts whole days backwards while its fraction still runs
// forwards through the day (-1.25 is 1899-12-29 06:00), hence the magnitude of the fraction.
DateTimeParts split(Value::DateTime d)
{
    checkedSerial(d.serial);
    double wholeDays = 0;
    // Both parts carry the serial's sign: 2.75 gives 2 and 0.75, -1.25 gives -1 and -0.25.
    const double fraction = std::modf(d.serial, &wholeDays);
    auto days = static_cast<qint64>(wholeDays);
    auto seconds = static_cast<int>(std::llround(std::fabs(fraction) * SecondsPerDay));
    // Rounding to whole seconds can reach 24:00:00. For 1.999999 the fraction gives 86399.91
    // seconds, rounded to 86400, so the result is midnight of day 2 instead of an hour of 24.
    if (seconds == SecondsPerDay) {
        seconds = 0;
        ++days;
    }
    return {serialOrigin().addDays(days), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

// The fraction of the day a clock time stands for; none for an impossible one.
std::optional<double> dayFraction(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return (hour * 3600 + minute * 60 + second) / double(SecondsPerDay);
}

std::optional<Value::DateTime> validDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const std::optional<double> time = dayFraction(hour, minute, second);
    if (!date.isValid() || year < FirstYear || year > LastYear || !time)
        return std::nullopt;
    const auto days = static_cast<double>(serialOrigin().daysTo(date));
    // The inverse of split(): before the origin the time is subtracted, so 1899-12-29 06:00 is -1
    // - 0.25 = -1.25. Adding it would give -0.75, which reads back as 18:00 on the origin day.
    return Value::DateTime{days < 0 ? days - *time : days + *time};
}

// A time of day alone stands on the origin day, whose serial is 0: its fraction is the serial.
std::optional<Value::DateTime> timeOfDay(int hour, int minute, int second)
{
    const std::optional<double> time = dayFraction(hour, minute, second);
    if (!time)
        return std::nullopt;
    return Value::DateTime{*time};
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString timeText(const DateTimeParts& p, QChar separator, bool withSeconds)
{
    QString text = twoDigits(p.hour) + separator + twoDigits(p.minute);
    if (withSeconds)
        text += separator + twoDigits(p.second);
    return text;
}

QString shortDateText(const QDate& date)
{
    const UserLocale& locale = userLocale();
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    // Years start at 100, so padding keeps the field at four digits, a length parseShortDate()
    // accepts.
    const QString year = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    const QChar s = locale.dateSeparator;
    switch (locale.dateOrder) {
    case UserLocale::DateOrder::MonthDayYear:
        return month + s + day + s + year;
    case UserLocale::DateOrder::YearMonthDay:
        return year + s + month + s + day;
    case UserLocale::DateOrder::DayMonthYear:
        break;
    }
    return day + s + month + s + year;
}

// Reads a run of decimal digits at a fixed place; -1 when a character is not a digit.
int fixedDigits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// Callers check with isDigitRun() first; that rules out the -1 result and keeps the run short
// enough for an int.
int digitsValue(QStringView digits) { return fixedDigits(digits, 0, digits.size()); }

// Two digits are taken as a year from 1930 to 2029: "29" is 2029 and "30" is 1930. Four digits
// stand as written, so "0130" is the year 130.
int expandYear(QStringView digits)
{
    const int year = digitsValue(digits);
    if (digits.size() != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The first three fields of a text between separators, as views, and how many fields there
// are: a refresh reads every date and time cell of the grid, which a list per cell would slow.
struct Fields {
    std::array<QStringView, 3> first;
    qsizetype count = 0;
    auto begin() const { return first.begin(); }
    auto end() const { return first.begin() + std::min<qsizetype>(count, first.size()); }
};

Fields fieldsOf(QStringView text, QChar separator, Qt::SplitBehavior behavior = Qt::KeepEmptyParts)
{
    Fields fields;
    for (const QStringView field : qTokenize(text, separator, behavior)) {
        // Later fields are counted but not stored, so a caller sees from the count that there were
        // too many and refuses the text.
        if (fields.count < qsizetype(fields.first.size()))
            fields.first[fields.count] = field;
        ++fields.count;
    }
    return fields;
}

bool isDigitRun(QStringView text, int minLength, int maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength
        && std::all_of(text.cbegin(), text.cend(), isAsciiDigit);
}

// The locale's short date: day and month of one or two digits, a year of two or four.
std::optional<Ymd> parseShortDate(QStringView text)
{
    // Empty fields are kept here, so a doubled separator as in "1..2020" yields an empty field and
    // the digit test refuses it.
    const Fields fields = fieldsOf(text, userLocale().dateSeparator);
    if (fields.count != 3
        || !std::all_of(fields.begin(), fields.end(), [](QStringView f) { return isDigitRun(f, 1, 4); }))
        return std::nullopt;
    // The names fit day-month-year order; the switch swaps them for the other orders. In
    // year-month-day order the first field, called day here, holds the year until it is swapped.
    auto [day, month, year] = fields.first;
    switch (userLocale().dateOrder) {
    case UserLocale::DateOrder::MonthDayYear:
        std::swap(day, month);
        break;
    case UserLocale::DateOrder::YearMonthDay:
        std::swap(year, day);
        break;
    case UserLocale::DateOrder::DayMonthYear:
        break;
    }
    // Lengths can be judged only after the swap, once it is known which field is the year. The
    // earlier test let each field have up to four digits.
    if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4))
        return std::nullopt;
    return Ymd{expandYear(year), digitsValue(month), digitsValue(day)};
}

// "h:m" or "h:m:s" with the locale's time separator, each field of one or two digits.
std::optional<Value::DateTime> parseShortTime(QStringView text)
{
    const Fields fields = fieldsOf(text, userLocale().timeSeparator);
    if (fields.count < 2 || fields.count > 3
        || !std::all_of(fields.begin(), fields.end(), [](QStringView f) { return isDigitRun(f, 1, 2); }))
        return std::nullopt;
    const auto& [hour, minute, second] = fields.first;
    // Without a third field the view for the seconds is empty, and the time gets 0 seconds.
    return timeOfDay(digitsValue(hour), digitsValue(minute), fields.count == 3 ? digitsValue(second) : 0);
}

} // namespace

bool isDayInRange(double wholeDays)
{
    // Expects a truncated serial, since the last day's own fraction would otherwise put it past
    // the upper bound. NaN fails both comparisons.
    return wholeDays >= serialOrigin().daysTo(QDate(FirstYear, 1, 1))
        && wholeDays <= serialOrigin().daysTo(QDate(LastYear, 12, 31));
}

Value::DateTime checkedSerial(double serial)
{
    // Truncation towards zero names the right day on both sides of the origin, as split() does:
    // -1.25 belongs to day -1.
    if (!std::isfinite(serial) || !isDayInRange(std::trunc(serial)))
        throw RuntimeError(err::Overflow);
    return {serial};
}

Value::DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto d = validDateTime(year, month, day, hour, minute, second);
    if (!d)
        throw RuntimeError(err::TypeMismatch);
    return *d;
}

std::optional<Value::DateTime> parseIsoDateTime(const QString& text)
{
    // "hh:mm:ss", "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss", nothing else.
    const auto timeAt = [&text](qsizetype at) -> std::optional<std::array<int, 3>> {
        // Reads up to eight characters from the given place, so the text's length must be checked
        // before the call.
        if (text[at + 2] != u':' || text[at + 5] != u':')
            return std::nullopt;
        const std::array<int, 3> t{fixedDigits(text, at, 2), fixedDigits(text, at + 3, 2),
                                   fixedDigits(text, at + 6, 2)};
        if (t[0] < 0 || t[1] < 0 || t[2] < 0)
            return std::nullopt;
        return t;
    };
    // A short date such as "31.12.99" also has eight characters; it fails at the colons and
    // parseDateText() goes on to the locale's form.
    if (text.size() == 8) {
        const auto t = timeAt(0);
        return t ? timeOfDay((*t)[0], (*t)[1], (*t)[2]) : std::nullopt;
    }
    // Fixes the length before any character is read by index below.
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-' || (text.size() == 19 && text[10] != u' '))
        return std::nullopt;
    const int year = fixedDigits(text, 0, 4), month = fixedDigits(text, 5, 2), day = fixedDigits(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    std::array<int, 3> time{0, 0, 0};
    if (text.size() == 19) {
        const auto t = timeAt(11);
        if (!t)
            return std::nullopt;
        time = *t;
    }
    return validDateTime(year, month, day, time[0], time[1], time[2]);
}

QString isoDate(Value::DateTime d) { return split(d).date.toString(QStringLiteral("yyyy-MM-dd")); }

QString isoTime(Value::DateTime d) { return timeText(split(d), QLatin1Char(':'), true); }

QString isoDateTime(Value::DateTime d)
{
    // A serial of 2 gives "1900-01-01", 2.5 gives "1900-01-01 12:00:00" and 0.5 gives "12:00:00"
    // alone. Exactly 0 has no fraction and is written as the date 1899-12-30.
    const double day = std::floor(d.serial);
    if (d.serial == day)
        return isoDate(d);
    if (day == 0)
        return isoTime(d);
    return isoDate(d) + u' ' + isoTime(d);
}

QString localeDateTimeText(Value::DateTime d)
{
    const DateTimeParts p = split(d);
    const QChar timeSeparator = userLocale().timeSeparator;
    // The origin day stands for a time without a date, so a serial of 0 shows as midnight and not
    // as a date, unlike in isoDateTime().
    if (p.date == serialOrigin())
        return timeText(p, timeSeparator, true);
    QString text = shortDateText(p.date);
    if (p.hasTime())
        text += QLatin1Char(' ') + timeText(p, timeSeparator, true);
    return text;
}

std::optional<Value::DateTime> parseDateText(const QString& input)
{
    const QString text = input.trimmed();
    // The ISO form is tried first, whatever the locale, so text written by isoDateTime() is read
    // the same way under every user's settings.
    if (auto iso = parseIsoDateTime(text))
        return iso;
    // Runs of spaces between date and time count as one, because empty parts are skipped.
    const Fields parts = fieldsOf(text, QLatin1Char(' '), Qt::SkipEmptyParts);
    // A single part holding the time separator can only be a time: with a colon, "12:00" gives
    // 0.5.
    if (parts.count == 1 && parts.first[0].contains(userLocale().timeSeparator))
        return parseShortTime(parts.first[0]);
    if (parts.count == 0 || parts.count > 2)
        return std::nullopt;
    const std::optional<Ymd> date = parseShortDate(parts.first[0]);
    if (!date)
        return std::nullopt;
    if (parts.count == 1)
        return validDateTime(date->year, date->month, date->day, 0, 0, 0);
    const std::optional<Value::DateTime> time = parseShortTime(parts.first[1]);
    if (!time)
        return std::nullopt;
    // The time goes back to hours, minutes and seconds because its fraction cannot simply be added
    // to the day: before the origin validDateTime() has to subtract it.
    const DateTimeParts t = split(*time);
    return validDateTime(date->year, date->month, date->day, t.hour, t.minute, t.second);
}

QString formatDate(Value::DateTime d, const QString& pattern)
{
    const DateTimeParts p = split(d);
    const UserLocale& locale = userLocale();
    if (pattern == QLatin1String("hh:mm:ss"))
        return timeText(p, locale.timeSeparator, true);
    if (pattern == QLatin1String("hh:mm"))
        return timeText(p, locale.timeSeparator, false);
    // Any pattern other than the three tested by name is written as "dd/mm/yy"; format() lets only
    // the known ones through.
    const QChar separator = pattern == QLatin1String("dd.mm.yy") ? QLatin1Char('.') : locale.dateSeparator;
    return twoDigits(p.date.day()) + separator + twoDigits(p.date.month()) + separator + twoDigits(p.date.year() % 100);
}

} // namespace platform
