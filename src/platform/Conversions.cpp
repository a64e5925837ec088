#include "platform/Conversions.h"

#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;
constexpr int SecondsPerDay = 86400;
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

const QDate& serialOrigin()
{
    static const QDate origin(1899, 12, 30);
    return origin;
}

// ---- numbers from text ----------------------------------------------------------------------

enum class NumberStatus { Valid, Malformed, OutOfRange };

struct ParsedNumber {
    NumberStatus status = NumberStatus::Malformed;
    double value = 0;
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a run of digits starting at pos into out and returns how many there were.
int takeDigits(const QString& text, qsizetype& pos, std::string& out)
{
    int count = 0;
    for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos, ++count)
        out += static_cast<char>(text[pos].unicode());
    return count;
}

// Digits before the first significant one tell an underflow (the value is as good as 0) from an
// overflow when the number does not fit a double.
bool exceedsOne(const std::string& integerDigits, const std::string& fractionDigits, long exponent)
{
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string::npos)
        return static_cast<long>(integerDigits.size() - firstNonZero) - 1 + exponent > 0;
    const auto leadingZeros = fractionDigits.find_first_not_of('0');
    return -static_cast<long>(leadingZeros) - 1 + exponent > 0;
}

ParsedNumber parseStrict(const QString& input)
{
    const QString text = input.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        negative = text[pos++] == QLatin1Char('-');

    std::string integerDigits;
    std::string fractionDigits;
    int digits = takeDigits(text, pos, integerDigits);
    if (pos < text.size() && text[pos] == userLocale().decimalSeparator) {
        ++pos;
        digits += takeDigits(text, pos, fractionDigits);
    }
    if (digits == 0)
        return {};

    long exponent = 0;
    if (pos < text.size() && (text[pos] == QLatin1Char('E') || text[pos] == QLatin1Char('e'))) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
            negativeExponent = text[pos++] == QLatin1Char('-');
        std::string exponentDigits;
        if (takeDigits(text, pos, exponentDigits) == 0)
            return {};
        for (char c : exponentDigits)
            if (exponent < 100000)  // far beyond any double; saturate instead of wrapping
                exponent = exponent * 10 + (c - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return {};

    std::string normalised = (integerDigits.empty() ? std::string("0") : integerDigits);
    if (!fractionDigits.empty())
        normalised += '.' + fractionDigits;
    normalised += 'e' + std::to_string(exponent);

    double magnitude = 0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (exceedsOne(integerDigits, fractionDigits, exponent))
            return {NumberStatus::OutOfRange, 0};
        magnitude = 0;
    } else if (error != std::errc() || end != normalised.data() + normalised.size() || !std::isfinite(magnitude)) {
        return {NumberStatus::OutOfRange, 0};
    }
    return {NumberStatus::Valid, negative ? -magnitude : magnitude};
}

double numberFromText(const QString& text)
{
    const ParsedNumber parsed = parseStrict(text);
    switch (parsed.status) {
    case NumberStatus::Valid:
        return parsed.value;
    case NumberStatus::OutOfRange:
        throw RuntimeError(err::Overflow);
    case NumberStatus::Malformed:
        break;
    }
    throw RuntimeError(err::TypeMismatch);
}

// ---- numbers to text ------------------------------------------------------------------------

// A magnitude rounded to a number of significant digits: digits "d[ddd]" without trailing zeros,
// the value being d.ddd × 10^exponent.
struct DecimalDigits {
    QString digits;
    int exponent = 0;
};

DecimalDigits roundedDigits(double magnitude, int significant)
{
    char buffer[40];  // "1.50000000000000e-07" at most 17 significant digits
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), magnitude, std::chars_format::scientific,
                                      significant - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits.reserve(e);
    for (char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    return {QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())), exponent};
}

void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(err::Overflow);
}

// The platform's general number text: up to `significant` digits, no trailing zeros, and the
// exponent form once the decimal exponent reaches `significant` or falls below -4.
QString generalNumberText(double value, int significant)
{
    requireFinite(value);
    if (value == 0)
        return QStringLiteral("0");
    const auto [digits, exponent] = roundedDigits(std::fabs(value), significant);
    const QChar separator = userLocale().decimalSeparator;
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= significant || exponent < -4) {
        text += digits.front();
        if (digits.size() > 1)
            text += separator + digits.mid(1);
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
    } else if (exponent >= 0) {
        const qsizetype integerLength = exponent + 1;
        const QString padded = digits.leftJustified(integerLength, QLatin1Char('0'));
        text += padded.left(integerLength);
        if (padded.size() > integerLength)
            text += separator + padded.mid(integerLength);
    } else {
        text += QLatin1Char('0') + separator + QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    return text;
}

// Fixed decimals, halves away from zero on the decimal digits the value shows (rounded to
// `significant` digits first), so 2.675 gives "2.68" although its binary value lies below.
QString fixedNumberText(double value, int significant, int decimals)
{
    requireFinite(value);
    QString digits = QStringLiteral("0");
    qsizetype pointPosition = 1;
    if (value != 0) {
        const DecimalDigits rounded = roundedDigits(std::fabs(value), significant);
        digits = rounded.digits;
        pointPosition = rounded.exponent + 1;
    }
    if (pointPosition < 1) {
        digits.prepend(QString(1 - pointPosition, QLatin1Char('0')));
        pointPosition = 1;
    }
    const qsizetype kept = pointPosition + decimals;
    digits = digits.leftJustified(kept + 1, QLatin1Char('0'));
    const bool roundUp = digits[kept] >= QLatin1Char('5');
    digits.truncate(kept);
    if (roundUp) {
        qsizetype i = kept - 1;
        for (; i >= 0 && digits[i] == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointPosition;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
        }
    }

    QString integerPart = digits.left(pointPosition);
    while (integerPart.size() > 1 && integerPart.startsWith(QLatin1Char('0')))
        integerPart.remove(0, 1);
    const bool showsZero = std::none_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    QString text = value < 0 && !showsZero ? QStringLiteral("-") : QString();
    text += integerPart;
    if (decimals > 0)
        text += userLocale().decimalSeparator + digits.mid(pointPosition);
    return text;
}

// ---- dates and times ------------------------------------------------------------------------

struct DateTimeParts {
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool hasTime() const { return hour != 0 || minute != 0 || second != 0; }
};

bool isDayInRange(double wholeDays)
{
    return wholeDays >= serialOrigin().daysTo(QDate(FirstYear, 1, 1))
        && wholeDays <= serialOrigin().daysTo(QDate(LastYear, 12, 31));
}

Value::DateTime checkedSerial(double serial)
{
    if (!std::isfinite(serial) || !isDayInRange(std::trunc(serial)))
        throw RuntimeError(err::Overflow);
    return {serial};
}

// Before the origin the serial counts whole days backwards while its fraction still runs
// forwards through the day (-1.25 is 1899-12-29 06:00), hence the magnitude of the fraction.
DateTimeParts split(Value::DateTime d)
{
    checkedSerial(d.serial);
    double wholeDays = 0;
    const double fraction = std::modf(d.serial, &wholeDays);
    auto days = static_cast<qint64>(wholeDays);
    auto seconds = static_cast<int>(std::llround(std::fabs(fraction) * SecondsPerDay));
    if (seconds == SecondsPerDay) {
        seconds = 0;
        ++days;
    }
    return {serialOrigin().addDays(days), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::optional<Value::DateTime> validDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    if (!date.isValid() || year < FirstYear || year > LastYear || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const auto days = static_cast<double>(serialOrigin().daysTo(date));
    const double time = (hour * 3600 + minute * 60 + second) / double(SecondsPerDay);
    return Value::DateTime{days < 0 ? days - time : days + time};
}

std::optional<Value::DateTime> timeOfDay(int hour, int minute, int second)
{
    return validDateTime(serialOrigin().year(), serialOrigin().month(), serialOrigin().day(), hour, minute, second);
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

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

QString dateText(Value::DateTime d)
{
    const DateTimeParts p = split(d);
    const QChar timeSeparator = userLocale().timeSeparator;
    if (p.date == serialOrigin())
        return timeText(p, timeSeparator, true);
    QString text = shortDateText(p.date);
    if (p.hasTime())
        text += QLatin1Char(' ') + timeText(p, timeSeparator, true);
    return text;
}

int expandYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() != 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool isDigitRun(const QString& text, int minLength, int maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength
        && std::all_of(text.cbegin(), text.cend(), isAsciiDigit);
}

// The locale's short date: day and month of one or two digits, a year of two or four.
std::optional<Ymd> parseShortDate(const QString& text)
{
    const QStringList fields = text.split(userLocale().dateSeparator);
    if (fields.size() != 3 || !std::all_of(fields.cbegin(), fields.cend(), [](const QString& f) {
            return isDigitRun(f, 1, 4);
        }))
        return std::nullopt;
    QString day = fields[0];
    QString month = fields[1];
    QString year = fields[2];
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
    if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4))
        return std::nullopt;
    return Ymd{expandYear(year), month.toInt(), day.toInt()};
}

// "hh:mm" or "hh:mm:ss" with the locale's time separator.
std::optional<Value::DateTime> parseShortTime(const QString& text)
{
    const QStringList fields = text.split(userLocale().timeSeparator);
    if (fields.size() < 2 || fields.size() > 3 || !isDigitRun(fields[0], 1, 2) || !isDigitRun(fields[1], 2, 2)
        || (fields.size() == 3 && !isDigitRun(fields[2], 2, 2)))
        return std::nullopt;
    return timeOfDay(fields[0].toInt(), fields[1].toInt(), fields.size() == 3 ? fields[2].toInt() : 0);
}

std::optional<Value::DateTime> parseDateText(const QString& input)
{
    const QString text = input.trimmed();
    if (auto iso = parseIsoDateTime(text))
        return iso;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.front().contains(userLocale().timeSeparator))
        return parseShortTime(parts.front());
    if (parts.empty() || parts.size() > 2)
        return std::nullopt;
    const std::optional<Ymd> date = parseShortDate(parts.front());
    if (!date)
        return std::nullopt;
    if (parts.size() == 1)
        return validDateTime(date->year, date->month, date->day, 0, 0, 0);
    const std::optional<Value::DateTime> time = parseShortTime(parts.back());
    if (!time)
        return std::nullopt;
    const DateTimeParts t = split(*time);
    return validDateTime(date->year, date->month, date->day, t.hour, t.minute, t.second);
}

// ---- Format patterns ------------------------------------------------------------------------

std::optional<int> decimalsOfNumberPattern(const QString& pattern)
{
    static const QStringList whole{QStringLiteral("#0"), QStringLiteral("0"), QStringLiteral("####0")};
    static const QStringList oneDecimal{QStringLiteral("#0.0")};
    static const QStringList twoDecimals{QStringLiteral("#0.00"), QStringLiteral("0.00")};
    static const QStringList threeDecimals{QStringLiteral("#0.000")};
    if (whole.contains(pattern))
        return 0;
    if (oneDecimal.contains(pattern))
        return 1;
    if (twoDecimals.contains(pattern))
        return 2;
    if (threeDecimals.contains(pattern))
        return 3;
    return std::nullopt;
}

bool isDatePattern(const QString& pattern)
{
    static const QStringList patterns{QStringLiteral("dd/mm/yy"), QStringLiteral("dd.mm.yy"),
                                      QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm")};
    return patterns.contains(pattern);
}

QString formatDate(Value::DateTime d, const QString& pattern)
{
    const DateTimeParts p = split(d);
    const UserLocale& locale = userLocale();
    if (pattern == QLatin1String("hh:mm:ss"))
        return timeText(p, locale.timeSeparator, true);
    if (pattern == QLatin1String("hh:mm"))
        return timeText(p, locale.timeSeparator, false);
    const QChar separator = pattern == QLatin1String("dd.mm.yy") ? QLatin1Char('.') : locale.dateSeparator;
    return twoDigits(p.date.day()) + separator + twoDigits(p.date.month()) + separator
        + twoDigits(p.date.year() % 100);
}

int significantDigitsOf(const Value& v)
{
    return v.kind() == Value::Kind::Single ? SingleDigits : DoubleDigits;
}

QString unsupportedPattern(const Value& v)
{
    Q_ASSERT_X(false, "platform::format", "unsupported format pattern");
    return toText(v);
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    const ParsedNumber parsed = parseStrict(text);
    if (parsed.status != NumberStatus::Valid)
        return std::nullopt;
    return parsed.value;
}

double toDouble(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty:
        return 0;
    case Value::Kind::Null:
        throw RuntimeError(err::InvalidUseOfNull);
    case Value::Kind::Boolean:
        return v.boolean() ? -1 : 0;
    case Value::Kind::Int16:
        return v.int16();
    case Value::Kind::Int32:
        return v.int32();
    case Value::Kind::Single:
        return v.single();
    case Value::Kind::Double:
        return v.dbl();
    case Value::Kind::Date:
        return v.date().serial;
    case Value::Kind::Text:
        return numberFromText(v.text());
    }
    throw RuntimeError(err::TypeMismatch);
}

float toSingle(const Value& v)
{
    const double d = toDouble(v);
    if (!(std::fabs(d) <= FLT_MAX))
        throw RuntimeError(err::Overflow);
    return static_cast<float>(d);
}

namespace {

// Halves go to the even neighbour: the default floating-point rounding mode.
double roundedWithin(const Value& v, double lowest, double highest)
{
    const double rounded = std::nearbyint(toDouble(v));
    if (!(rounded >= lowest && rounded <= highest))
        throw RuntimeError(err::Overflow);
    return rounded;
}

} // namespace

int16_t toInt16(const Value& v)
{
    return static_cast<int16_t>(roundedWithin(v, INT16_MIN, INT16_MAX));
}

int32_t toInt32(const Value& v)
{
    return static_cast<int32_t>(roundedWithin(v, INT32_MIN, INT32_MAX));
}

bool toBool(const Value& v)
{
    if (v.kind() != Value::Kind::Text)
        return toDouble(v) != 0;
    const QString text = v.text().trimmed();
    for (const char* word : {"True", "Wahr"})
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* word : {"False", "Falsch"})
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    return numberFromText(text) != 0;
}

QString toText(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty:
        return QString();
    case Value::Kind::Null:
        throw RuntimeError(err::InvalidUseOfNull);
    case Value::Kind::Boolean: {
        const bool german = userLocale().language == QLatin1String("de");
        if (german)
            return v.boolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    }
    case Value::Kind::Int16:
        return QString::number(v.int16());
    case Value::Kind::Int32:
        return QString::number(v.int32());
    case Value::Kind::Single:
        return generalNumberText(v.single(), SingleDigits);
    case Value::Kind::Double:
        return generalNumberText(v.dbl(), DoubleDigits);
    case Value::Kind::Date:
        return dateText(v.date());
    case Value::Kind::Text:
        return v.text();
    }
    return QString();
}

Value::DateTime toDate(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Date:
        return checkedSerial(v.date().serial);
    case Value::Kind::Null:
        throw RuntimeError(err::InvalidUseOfNull);
    case Value::Kind::Text:
        if (const auto parsed = parseDateText(v.text()))
            return *parsed;
        throw RuntimeError(err::TypeMismatch);
    default:
        return checkedSerial(toDouble(v));
    }
}

Value::DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto d = validDateTime(year, month, day, hour, minute, second);
    if (!d)
        throw RuntimeError(err::TypeMismatch);
    return *d;
}

namespace {

// Reads a run of decimal digits at a fixed place; -1 when a character is not a digit.
int fixedDigits(const QString& text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<Value::DateTime> parseIsoDateTime(const QString& text)
{
    // "hh:mm:ss", "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss", nothing else.
    const auto timeAt = [&text](qsizetype at) -> std::optional<std::array<int, 3>> {
        if (text[at + 2] != u':' || text[at + 5] != u':')
            return std::nullopt;
        const std::array<int, 3> t{fixedDigits(text, at, 2), fixedDigits(text, at + 3, 2), fixedDigits(text, at + 6, 2)};
        if (t[0] < 0 || t[1] < 0 || t[2] < 0)
            return std::nullopt;
        return t;
    };
    if (text.size() == 8) {
        const auto t = timeAt(0);
        return t ? timeOfDay((*t)[0], (*t)[1], (*t)[2]) : std::nullopt;
    }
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

QString isoDate(Value::DateTime d)
{
    return split(d).date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoTime(Value::DateTime d)
{
    return timeText(split(d), QLatin1Char(':'), true);
}

QString format(const Value& v, const QString& pattern)
{
    if (v.isNull() || v.isEmpty())
        return QString();
    if (pattern.isEmpty())
        return toText(v);
    const bool isText = v.kind() == Value::Kind::Text;
    if (const std::optional<int> decimals = decimalsOfNumberPattern(pattern)) {
        if (!isText)
            return fixedNumberText(toDouble(v), significantDigitsOf(v), *decimals);
        const std::optional<double> number = parseNumber(v.text());
        return number ? fixedNumberText(*number, DoubleDigits, *decimals) : v.text();
    }
    if (isDatePattern(pattern)) {
        if (!isText)
            return formatDate(toDate(v), pattern);
        if (const auto date = parseDateText(v.text()))
            return formatDate(*date, pattern);
        if (const auto serial = parseNumber(v.text()); serial && isDayInRange(std::trunc(*serial)))
            return formatDate({*serial}, pattern);
        return v.text();
    }
    return unsupportedPattern(v);
}

QString format(double number, const QString& pattern)
{
    return format(Value::fromDouble(number), pattern);
}

} // namespace platform
