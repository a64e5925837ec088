#pragma once

#include "platform/ColumnCatalog.h"
#include "platform/Value.h"

struct sqlite3_stmt;

// How values are stored in and read from the database files: Booleans as 0/1, singles as the
// double of their float, dates and times as ISO-8601 text, and values converted to the declared
// type of their column when assigned.
namespace platform {

// Throws the platform's run-time error when the value does not fit the column.
Value toColumnValue(const ColumnInfo& column, const Value& v);

void bindColumnValue(sqlite3_stmt* stmt, int parameter, const ColumnInfo& column, const Value& v);

// A stored value read as the given kind; columns without a declared type read by storage class.
Value readColumnValue(sqlite3_stmt* stmt, int column, bool declared, Value::Kind kind);

} // namespace platform
