/*
 * Copies the rows of one test record from database to database. Building the copier pairs the
 * columns by name and prepares a SELECT and an INSERT for each record table; copy() then runs them
 * table by table, reading under the old id and adding under the new one. The copier neither
 * chooses the new id nor opens a transaction: the caller does both, after using identifierOf and
 * recordNamed to see whether the target already has the record.
 */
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

using platform::ColumnInfo;
using platform::SqlStatement;
using platform::Value;

namespace exchange {

// One table of the record: its rows read from the source by column name, added to the target.
struct RecordCopier::TableCopy {
    // Both vectors and the values of a row share one index: entry c is result column c of the
    // SELECT and parameter c + 1 of the INSERT. Adding to one without the other would shift values
    // into wrong columns.
    std::vector<ColumnInfo> read;    // the source's columns, in the order of both statements
    std::vector<ColumnInfo> written; // the target's columns of the same names
    int idColumn = -1;
    std::shared_ptr<SqlStatement> select;
    std::shared_ptr<SqlStatement> insert;

    TableCopy(platform::Connection& source, platform::Connection& target, const QString& table)
    {
        QStringList names;
        for (const ColumnInfo& column : source.catalog().columns(table)) {
            // A source column that the target lacks ends the construction. Extra columns of the
            // target are not noticed here; the INSERT just doesn't name them.
            const ColumnInfo* same = target.catalog().find(table, column.name);
            if (!same)
                throw platform::RuntimeError(platform::err::ItemNotFound);
            if (column.name.compare(u"ID", Qt::CaseInsensitive) == 0)
                idColumn = static_cast<int>(read.size());
            read.push_back(column);
            written.push_back(*same);
            names << platform::sqlName(column.name);
        }
        // Without an ID column the rows could neither be found nor renumbered. A table for which
        // the catalog lists no columns ends here too.
        if (idColumn < 0)
            throw platform::RuntimeError(platform::err::ItemNotFound);
        const QString columns = names.join(u',');
        const QString tableName = platform::sqlName(table);
        select = source.acceptedStatement(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + tableName
                                          + QStringLiteral(" WHERE [ID]=?"));
        // One placeholder per column: three columns give VALUES (?,?,?).
        insert = target.acceptedStatement(QStringLiteral("INSERT INTO ") + tableName + QStringLiteral(" (") + columns
                                          + QStringLiteral(") VALUES (")
                                          + QStringList(names.size(), QStringLiteral("?")).join(u',') + u')');
    }

    // All the record's rows, read before the first one is written.
    std::vector<std::vector<Value>> rowsOf(int32_t id)
    {
        select->bind(1, Value::fromInt32(id));
        std::vector<std::vector<Value>> rows;
        while (select->next()) {
            std::vector<Value>& values = rows.emplace_back();
            values.reserve(read.size());
            for (std::size_t c = 0; c < read.size(); ++c)
                values.push_back(select->column(static_cast<int>(c), !read[c].declared.isEmpty(), read[c].kind));
        }
        return rows;
    }

    // Takes a row as rowsOf delivers it. The old id in it is ignored and the new one bound in its
    // place; the other values are converted to the target column's declaration first.
    void add(const std::vector<Value>& values, int32_t id)
    {
        const Value newId = Value::fromInt32(id);
        for (std::size_t c = 0; c < written.size(); ++c) {
            const Value stored =
                static_cast<int>(c) == idColumn ? newId : platform::toColumnValue(written[c], values[c]);
            insert->bindColumn(static_cast<int>(c) + 1, written[c], stored);
        }
        insert->run();
    }
};

RecordCopier::RecordCopier(platform::Connection& source, platform::Connection& target)
{
    // Statements for all the tables are prepared up front, so a table that doesn't fit raises
    // before any record is touched.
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
    platform::Recordset record(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=?"), db, {Value::fromInt32(id)});
    return platform::toText(record.Fields(0).value());
}

std::optional<int32_t> recordNamed(platform::Connection& db, const QString& KEN)
{
    platform::Recordset same(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=? AND [ID]<>0"), db,
                             {Value::fromText(KEN)});
    // Finding no row is the normal answer for a record that may be copied, not an error.
    if (same.eof())
        return std::nullopt;
    return platform::toInt32(same.Fields(QStringLiteral("ID")).value());
}

} // namespace exchange
