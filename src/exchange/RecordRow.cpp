/*
 * Updates or adds one row through a single recordset: a missing row is begun with its ID, then
 * both cases take the same assignments and the same Update.
 */
#include "exchange/RecordRow.h"

#include "data/RowKeys.h"
#include "platform/Recordset.h"

namespace exchange {

void writeRecordRow(platform::Connection& db, const QString& table, int32_t id, const ColumnValues& values)
{
    platform::Recordset row(QStringLiteral("SELECT * FROM [%1] WHERE [ID]=%2").arg(table).arg(id), db);
    if (row.eof()) {
        row.AddNew();
        row.Fields(QStringLiteral("ID")) = platform::Value::fromInt32(id);
    }
    for (const auto& [column, value] : values)
        row.Fields(column) = data::storedForm(value);
    row.Update();
}

} // namespace exchange
