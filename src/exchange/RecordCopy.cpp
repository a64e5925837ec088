#include "exchange/RecordCopy.h"

#include "exchange/RecordTables.h"
#include "platform/ColumnCatalog.h"
#include "platform/ColumnValues.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <QStringList>
#include <sqlite3.h>

using platform::ColumnInfo;
using platform::SqlStatement;
using platform::Value;

namespace exchange {

namespace {

std::unique_ptr<SqlStatement> prepared(platform::Connection& db, const QString& sql)
{
    auto statement = std::make_unique<SqlStatement>(db.handle(), sql);
    if (!statement->ok())
        throw statement->refusal();
    return statement;
}

} // namespace

// One table of the record: its rows read from the source by column name, added to the target.
struct RecordCopier::TableCopy {
    std::vector<ColumnInfo> read;    // the source's columns, in the order of both statements
    std::vector<ColumnInfo> written; // the target's columns of the same names
    int idColumn = -1;
    std::unique_ptr<SqlStatement> select;
    std::unique_ptr<SqlStatement> insert;

    TableCopy(platform::Connection& source, platform::Connection& target, const QString& table)
    {
        QStringList names;
        for (const ColumnInfo& column : source.catalog().columns(table)) {
            const ColumnInfo* same = target.catalog().find(table, column.name);
            if (!same)
                throw platform::RuntimeError(platform::err::ItemNotFound);
            if (column.name.compare(u"ID", Qt::CaseInsensitive) == 0)
                idColumn = static_cast<int>(read.size());
            read.push_back(column);
            written.push_back(*same);
            names << u'[' + column.name + u']';
        }
        if (idColumn < 0)
            throw platform::RuntimeError(platform::err::ItemNotFound);
        const QString columns = names.join(u',');
        select = prepared(source, QStringLiteral("SELECT %1 FROM [%2] WHERE [ID]=?").arg(columns, table));
        insert = prepared(target,
                          QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                              .arg(table, columns, QStringList(names.size(), QStringLiteral("?")).join(u',')));
    }

    // All the record's rows, read before the first one is written.
    std::vector<std::vector<Value>> rowsOf(int32_t id)
    {
        sqlite3_stmt* stmt = select->get();
        sqlite3_bind_int(stmt, 1, id);
        std::vector<std::vector<Value>> rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<Value>& values = rows.emplace_back();
            values.reserve(read.size());
            for (std::size_t c = 0; c < read.size(); ++c)
                values.push_back(
                    platform::readColumnValue(stmt, static_cast<int>(c), !read[c].declared.isEmpty(), read[c].kind));
        }
        const QString reason =
            rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            throw platform::engineError(rc, reason);
        return rows;
    }

    void add(const std::vector<Value>& values, int32_t id)
    {
        const Value newId = Value::fromInt32(id);
        for (std::size_t c = 0; c < written.size(); ++c) {
            const Value stored =
                static_cast<int>(c) == idColumn ? newId : platform::toColumnValue(written[c], values[c]);
            platform::bindColumnValue(insert->get(), static_cast<int>(c) + 1, written[c], stored);
        }
        insert->run();
    }
};

RecordCopier::RecordCopier(platform::Connection& source, platform::Connection& target)
{
    for (const QString& table : projectRecordTables)
        tables_.push_back(std::make_unique<TableCopy>(source, target, table));
}

RecordCopier::~RecordCopier() = default;

void RecordCopier::copy(int32_t oldId, int32_t newId)
{
    for (const auto& table : tables_)
        for (const std::vector<Value>& values : table->rowsOf(oldId))
            table->add(values, newId);
}

QString identifierOf(platform::Connection& db, int32_t id)
{
    platform::Recordset record(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=%1").arg(id), db);
    return platform::toText(record.Fields(0).value());
}

std::optional<int32_t> recordNamed(platform::Connection& db, const QString& KEN)
{
    platform::Recordset same(
        QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=%1 AND [ID]<>0").arg(platform::sqlQuote(KEN)), db);
    if (same.eof())
        return std::nullopt;
    return platform::toInt32(same.Fields(QStringLiteral("ID")).value());
}

} // namespace exchange
