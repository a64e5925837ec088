#include "platform/ColumnValues.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace platform {

Value toColumnValue(const ColumnInfo& column, const Value& v)
{
    if (v.isEmpty() || v.isNull())
        return Value::null();
    switch (column.kind) {
    case Value::Kind::Boolean:
        return Value::fromBool(toBool(v));
    case Value::Kind::Int16:
        return Value::fromInt16(toInt16(v));
    case Value::Kind::Int32:
        return Value::fromInt32(toInt32(v));
    case Value::Kind::Single:
        return Value::fromSingle(toSingle(v));
    case Value::Kind::Double:
        return Value::fromDouble(toDouble(v));
    case Value::Kind::Date:
        return Value::fromDate(toDate(v));
    default: {
        QString text = toText(v);
        if (column.maxLength > 0 && text.size() > column.maxLength)
            throw RuntimeError(err::DataTooLong);
        return Value::fromText(std::move(text));
    }
    }
}

void bindColumnValue(sqlite3_stmt* stmt, int parameter, const ColumnInfo& column, const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Empty:
    case Value::Kind::Null:
        sqlite3_bind_null(stmt, parameter);
        break;
    case Value::Kind::Boolean:
        sqlite3_bind_int(stmt, parameter, v.boolean() ? 1 : 0);
        break;
    case Value::Kind::Int16:
        sqlite3_bind_int(stmt, parameter, v.int16());
        break;
    case Value::Kind::Int32:
        sqlite3_bind_int(stmt, parameter, v.int32());
        break;
    case Value::Kind::Single:
        sqlite3_bind_double(stmt, parameter, v.single());
        break;
    case Value::Kind::Double:
        sqlite3_bind_double(stmt, parameter, v.dbl());
        break;
    case Value::Kind::Date: {
        const Value::DateTime d = v.date();
        const bool timeColumn = column.declared.trimmed().compare(u"TIME", Qt::CaseInsensitive) == 0;
        const bool hasTime = d.serial != std::floor(d.serial);
        QString text = timeColumn ? isoTime(d) : hasTime ? isoDate(d) + u' ' + isoTime(d) : isoDate(d);
        sqlite3_bind_text(stmt, parameter, text.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Text:
        sqlite3_bind_text(stmt, parameter, v.text().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        break;
    }
}

namespace {

// Each call into the engine for a value costs about as much as the rest of reading it: the value
// is taken from the statement once, its storage class asked once, before any conversion can change
// it, and a number fetched once. The value is the statement's own, unguarded by a lock, which is
// safe as each connection is used from one thread only (see Connection::Open); text is still read
// through the statement, which reports a conversion that runs out of memory.
struct Stored {
    sqlite3_stmt* stmt;
    int column;
    sqlite3_value* value;
    int storageClass;

    bool numeric() const { return storageClass == SQLITE_INTEGER || storageClass == SQLITE_FLOAT; }
    double number() const { return sqlite3_value_double(value); }
    sqlite3_int64 integer() const { return sqlite3_value_int64(value); }
    QString text() const { return columnText(stmt, column); }
};

// Whether a stored integer fits the type. A number written by a statement of its own may lie
// beyond its column's integer type; it is then read as it is stored rather than wrapped.
template <typename Integer>
bool fits(sqlite3_int64 i)
{
    return i >= std::numeric_limits<Integer>::min() && i <= std::numeric_limits<Integer>::max();
}

Value byStorageClass(const Stored& stored)
{
    switch (stored.storageClass) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 i = stored.integer();
        if (fits<int32_t>(i))
            return Value::fromInt32(static_cast<int32_t>(i));
        return Value::fromDouble(static_cast<double>(i));
    }
    case SQLITE_FLOAT:
        return Value::fromDouble(stored.number());
    default:
        return Value::fromText(stored.text());
    }
}

// A stored number read as an integer type: a fraction is cut off as the engine does.
template <typename Integer>
std::optional<Integer> integerIn(const Stored& stored)
{
    const sqlite3_int64 i = stored.integer();
    if (!fits<Integer>(i))
        return std::nullopt;
    return static_cast<Integer>(i);
}

} // namespace

Value readColumnValue(sqlite3_stmt* stmt, int column, bool declared, Value::Kind kind)
{
    sqlite3_value* value = sqlite3_column_value(stmt, column);
    const Stored stored{stmt, column, value, sqlite3_value_type(value)};
    if (stored.storageClass == SQLITE_NULL)
        return Value::null();
    if (!declared)
        return byStorageClass(stored);
    switch (kind) {
    case Value::Kind::Boolean:
        return stored.numeric() ? Value::fromBool(stored.number() != 0) : byStorageClass(stored);
    case Value::Kind::Int16:
        if (stored.numeric())
            if (const std::optional<int16_t> i = integerIn<int16_t>(stored))
                return Value::fromInt16(*i);
        return byStorageClass(stored);
    case Value::Kind::Int32:
        if (stored.numeric())
            if (const std::optional<int32_t> i = integerIn<int32_t>(stored))
                return Value::fromInt32(*i);
        return byStorageClass(stored);
    case Value::Kind::Single:
        return stored.numeric() ? Value::fromSingle(static_cast<float>(stored.number())) : byStorageClass(stored);
    case Value::Kind::Double:
        return stored.numeric() ? Value::fromDouble(stored.number()) : byStorageClass(stored);
    case Value::Kind::Date:
        if (const auto d = parseIsoDateTime(stored.text()))
            return Value::fromDate(*d);
        return byStorageClass(stored);
    default:
        return Value::fromText(stored.text());
    }
}

} // namespace platform
