/*
 * Guards copying by id and by column name: one function finds an id that is free in a whole group
 * of tables, the other compares the record tables of two databases.
 */
#include "exchange/RecordTables.h"

#include "platform/ColumnCatalog.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

#include <algorithm>

namespace exchange {

namespace {

// Upper case and sorting make the comparison blind to letter case and column order.
QStringList columnNames(platform::Connection& db, const QString& table)
{
    QStringList names;
    for (const platform::ColumnInfo& column : db.catalog().columns(table))
        names << column.name.toUpper();
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int32_t nextRecordId(platform::Connection& db, const QStringList& tables)
{
    // Starting at 0 makes 1 the smallest result, even with negative ids. Maxima of 7, 12 and none
    // give 13.
    int32_t largest = 0;
    for (const QString& table : tables) {
        platform::Recordset highest(QStringLiteral("SELECT MAX([ID]) FROM ") + platform::sqlName(table), db);
        const platform::Value id = highest.Fields(0).value();
        // MAX over a table without rows is null, which has no number to convert.
        if (!id.isNull())
            largest = std::max(largest, platform::toInt32(id));
    }
    // Checked before adding, since signed overflow is undefined.
    if (largest == INT32_MAX)
        throw platform::RuntimeError(platform::err::Overflow);
    return largest + 1;
}

void requireSameRecordTables(platform::Connection& current, platform::Connection& other)
{
    for (const QString& table : projectRecordTables) {
        const QStringList expected = columnNames(current, table);
        // A table missing in both databases would give two equal empty lists, so an empty one is
        // refused by itself.
        if (expected.isEmpty() || columnNames(other, table) != expected)
            throw platform::RuntimeError(
                platform::err::ItemNotFound,
                QStringLiteral("%1 is no project database: its table %2 does not have the columns of the current "
                               "project's.")
                    .arg(other.path(), table));
    }
}

} // namespace exchange
