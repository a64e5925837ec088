#include "data/SqlLiteral.h"

#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/SqlStatement.h"

#include <charconv>
#include <optional>

namespace data {

namespace {

QString numberText(double number)
{
    if (const std::optional<long long> integer = platform::integerOf(number))
        return QString::number(*integer);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

} // namespace

QString sqlLiteral(const platform::Value& value)
{
    using Kind = platform::Value::Kind;
    switch (value.kind()) {
    case Kind::Empty:
    case Kind::Null:
        return QString();
    case Kind::Boolean:
        return value.boolean() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int16:
        return QString::number(value.int16());
    case Kind::Int32:
        return QString::number(value.int32());
    case Kind::Single:
        // A single is stored as the double its float holds; the literal names that same double, so
        // a criterion value written into a row finds the row again (0.1 would miss 0.1f).
        return numberText(static_cast<double>(value.single()));
    case Kind::Double:
        return numberText(value.dbl());
    case Kind::Date:
        return platform::sqlQuote(platform::isoDateTime(value.date()));
    case Kind::Text:
        return platform::sqlQuote(value.text());
    }
    return QString();
}

} // namespace data
