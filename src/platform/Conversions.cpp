#include "platform/Conversions.h"

#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"

#include <QStringList>
#include <cfloat>
#include <cmath>

namespace platform {

namespace {

// Compares whole strings instead of parsing the pattern, so one outside these lists, such as
// "#0.0000", gives none and format() goes on to the date patterns.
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

// A single carries fewer reliable digits than a double; with the double's count its rounding noise
// would show in the text.
int significantDigitsOf(const Value& v) { return v.kind() == Value::Kind::Single ? SingleDigits : DoubleDigits; }

// With assertions enabled an unknown pattern stops the program; without them the value appears as
// toText writes it.
QString unsupportedPattern(const Value& v)
{
    Q_ASSERT_X(false, "platform::format", "unsupported format pattern");
    return toText(v);
}

// Halves go to the even neighbour: the default floating-point rounding mode.
double roundedWithin(const Value& v, double lowest, double highest)
{
    // The range is tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5
    // becomes 32768 and overflows.
    const double rounded = std::nearbyint(toDouble(v));
    // The negated form also catches NaN, for which both comparisons are false, before a caller
    // casts it to an integer.
    if (!(rounded >= lowest && rounded <= highest))
        throw RuntimeError(err::Overflow);
    return rounded;
}

} // namespace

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
    // Must come before the cast, which is undefined for a double beyond the float range; NaN fails
    // the test too.
    if (!(std::fabs(d) <= FLT_MAX))
        throw RuntimeError(err::Overflow);
    return static_cast<float>(d);
}

int16_t toInt16(const Value& v) { return static_cast<int16_t>(roundedWithin(v, INT16_MIN, INT16_MAX)); }

int32_t toInt32(const Value& v) { return static_cast<int32_t>(roundedWithin(v, INT32_MIN, INT32_MAX)); }

bool toBool(const Value& v)
{
    if (v.kind() != Value::Kind::Text)
        return toDouble(v) != 0;
    // The words of both languages are accepted whatever the user's locale; other text has to read
    // as a number.
    const QString text = v.text().trimmed();
    for (const char* word : {"True", "Wahr"})
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* word : {"False", "Falsch"})
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    return numberFromText(text) != 0;
}

QString textOrNothing(const Value& v) { return v.isNull() ? QString() : toText(v); }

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
        return localeDateTimeText(v.date());
    case Value::Kind::Text:
        return v.text();
    }
    return QString();
}

QString singleText(float value) { return toText(Value::fromSingle(value)); }

Value::DateTime toDate(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Date:
        return checkedSerial(v.date().serial);
    case Value::Kind::Null:
        throw RuntimeError(err::InvalidUseOfNull);
    case Value::Kind::Text:
        // Text counts only as a date or time here: "45000" is a type mismatch, although the number
        // 45000 is a valid serial.
        if (const auto parsed = parseDateText(v.text()))
            return *parsed;
        throw RuntimeError(err::TypeMismatch);
    default:
        // Empty arrives as 0 and so becomes the origin day, 1899-12-30.
        return checkedSerial(toDouble(v));
    }
}

QString format(const Value& v, const QString& pattern)
{
    if (v.isNull() || v.isEmpty())
        return QString();
    if (pattern.isEmpty())
        return toText(v);
    const bool isText = v.kind() == Value::Kind::Text;
    if (const std::optional<int> decimals = decimalsOfNumberPattern(pattern)) {
        // Booleans and dates take this path too, by their numeric value: True is formatted as -1.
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
        // Text may also hold a serial. The range is tested first because formatDate() raises an
        // overflow outside it, and unreadable text has to come back unchanged.
        if (const auto serial = parseNumber(v.text()); serial && isDayInRange(std::trunc(*serial)))
            return formatDate({*serial}, pattern);
        return v.text();
    }
    return unsupportedPattern(v);
}

QString format(double number, const QString& pattern) { return format(Value::fromDouble(number), pattern); }

} // namespace platform
