#include "platform/ColumnValues.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <cmath>
#include <limits>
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

// Whether a stored integer fits the type. A number written by a statement of its own may lie
// beyond its column's integer type; it is then read as it is stored rather than wrapped.
template <typename Integer>
bool fits(sqlite3_stmt* stmt, int column)
{
    const sqlite3_int64 i = sqlite3_column_int64(stmt, column);
    return i >= std::numeric_limits<Integer>::min() && i <= std::numeric_limits<Integer>::max();
}

Value byStorageClass(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        if (fits<int32_t>(stmt, column))
            return Value::fromInt32(sqlite3_column_int(stmt, column));
        return Value::fromDouble(static_cast<double>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return Value::fromDouble(sqlite3_column_double(stmt, column));
    default:
        return Value::fromText(columnText(stmt, column));
    }
}

} // namespace

Value readColumnValue(sqlite3_stmt* stmt, int column, bool declared, Value::Kind kind)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return Value::null();
    if (!declared)
        return byStorageClass(stmt, column);
    const bool numeric =
        sqlite3_column_type(stmt, column) == SQLITE_INTEGER || sqlite3_column_type(stmt, column) == SQLITE_FLOAT;
    switch (kind) {
    case Value::Kind::Boolean:
        return numeric ? Value::fromBool(sqlite3_column_double(stmt, column) != 0) : byStorageClass(stmt, column);
    case Value::Kind::Int16:
        return numeric && fits<int16_t>(stmt, column)
            ? Value::fromInt16(static_cast<int16_t>(sqlite3_column_int(stmt, column)))
            : byStorageClass(stmt, column);
    case Value::Kind::Int32:
        return numeric && fits<int32_t>(stmt, column) ? Value::fromInt32(sqlite3_column_int(stmt, column))
                                                      : byStorageClass(stmt, column);
    case Value::Kind::Single:
        return numeric ? Value::fromSingle(static_cast<float>(sqlite3_column_double(stmt, column)))
                       : byStorageClass(stmt, column);
    case Value::Kind::Double:
        return numeric ? Value::fromDouble(sqlite3_column_double(stmt, column)) : byStorageClass(stmt, column);
    case Value::Kind::Date:
        if (const auto d = parseIsoDateTime(columnText(stmt, column)))
            return Value::fromDate(*d);
        return byStorageClass(stmt, column);
    default:
        return Value::fromText(columnText(stmt, column));
    }
}

} // namespace platform
