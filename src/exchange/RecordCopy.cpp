#include "exchange/RecordCopy.h"

#include "exchange/RecordTables.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"

#include <vector>

using platform::Recordset;
using platform::Value;

namespace exchange {

namespace {

QString rowsOf(const QString& table, int32_t id)
{
    return QStringLiteral("SELECT * FROM [%1] WHERE [ID]=%2").arg(table).arg(id);
}

// A table's rows of one record, read in full before the target is written.
struct BufferedRows {
    std::vector<QString> columns;
    std::vector<std::vector<Value>> rows;
};

BufferedRows readRows(platform::Connection& source, const QString& table, int32_t id)
{
    BufferedRows buffer;
    Recordset rows(rowsOf(table, id), source);
    for (int c = 0; c < rows.FieldCount(); ++c)
        buffer.columns.push_back(rows.Fields(c).Name());
    for (; !rows.eof(); rows.MoveNext()) {
        std::vector<Value>& values = buffer.rows.emplace_back();
        values.reserve(buffer.columns.size());
        for (int c = 0; c < rows.FieldCount(); ++c)
            values.push_back(rows.Fields(c).value());
    }
    return buffer;
}

void addRows(platform::Connection& target, const QString& table, int32_t id, const BufferedRows& buffer)
{
    Recordset added(rowsOf(table, id), target);
    const Value newId = Value::fromInt32(id);
    for (const std::vector<Value>& values : buffer.rows) {
        added.AddNew();
        for (std::size_t c = 0; c < buffer.columns.size(); ++c) {
            const QString& column = buffer.columns[c];
            const bool isId = column.compare(u"ID", Qt::CaseInsensitive) == 0;
            added.Fields(column).setValue(isId ? newId : values[c]);
        }
        added.Update();
    }
}

} // namespace

QString identifierOf(platform::Connection& db, int32_t id)
{
    Recordset record(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=%1").arg(id), db);
    return platform::toText(record.Fields(0).value());
}

bool identifierExists(platform::Connection& db, const QString& KEN)
{
    Recordset same(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=%1 AND [ID]<>0").arg(platform::sqlQuote(KEN)), db);
    return !same.eof();
}

void copyRecordRows(platform::Connection& source, int32_t oldId, platform::Connection& target, int32_t newId)
{
    for (const QString& table : projectRecordTables) {
        const BufferedRows buffer = readRows(source, table, oldId);
        if (!buffer.rows.empty())
            addRows(target, table, newId, buffer);
    }
}

} // namespace exchange
