#pragma once

#include <QString>

namespace data {

// The record lists of LID (column = the id column) and LKEN (column = "KEN"): without id 0;
// the active records sorted by id, or all records sorted by identifier.
QString recordListSql(const QString& column, const QString& table, const QString& idColumn, bool activeOnly);

} // namespace data
