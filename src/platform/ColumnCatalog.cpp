/*
 * Reads the declared columns of SQLite tables and maps their types to value kinds. A lookup by
 * find goes through columns, which asks the database once for a table and then answers from
 * tables_ until forget empties it.
 */
#include "platform/ColumnCatalog.h"

#include "platform/Connection.h"
#include "platform/SqlStatement.h"

#include <QRegularExpression>
#include <atomic>
#include <sqlite3.h>

namespace platform {

namespace {
// Shared by all catalogs, so no two of them get the same generation; the first one gets 1.
std::atomic<unsigned long long> lastGeneration{0};
}

ColumnInfo describeColumn(const QString& name, const QString& declared)
{
    // "varchar( 8 )" gives a text column with maxLength 8. A type that matches nothing here stays
    // text without a limit.
    static const QRegularExpression varchar(QStringLiteral(R"(^VARCHAR\s*\(\s*(\d+)\s*\)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    ColumnInfo info{name, declared, Value::Kind::Text, 0};
    const QString type = declared.trimmed().toUpper();
    if (type == u"INTEGER")
        info.kind = Value::Kind::Int32;
    else if (type == u"SMALLINT")
        info.kind = Value::Kind::Int16;
    else if (type == u"BOOLEAN")
        info.kind = Value::Kind::Boolean;
    else if (type == u"SINGLE")
        info.kind = Value::Kind::Single;
    else if (type == u"DOUBLE")
        info.kind = Value::Kind::Double;
    else if (type == u"DATE" || type == u"TIME")
        info.kind = Value::Kind::Date;
    else if (const auto match = varchar.match(type); match.hasMatch())
        info.maxLength = match.captured(1).toInt();
    return info;
}

ColumnCatalog::ColumnCatalog(sqlite3* db) : db_(db), generation_(++lastGeneration) { }

// Ends the references and pointers that columns and find gave out.
void ColumnCatalog::forget()
{
    tables_.clear();
    generation_ = ++lastGeneration;
}

const std::vector<ColumnInfo>& ColumnCatalog::columns(const QString& table)
{
    const QString key = table.toUpper();
    if (auto it = tables_.constFind(key); it != tables_.constEnd())
        return *it;

    std::vector<ColumnInfo> result;
    SqlStatement tableInfo(db_, QStringLiteral("PRAGMA table_info(%1)").arg(sqlQuote(table)));
    sqlite3_stmt* stmt = tableInfo.get();
    // In a table_info row, column 1 is the name and column 2 the declared type.
    while (tableInfo.ok() && sqlite3_step(stmt) == SQLITE_ROW)
        result.push_back(describeColumn(columnText(stmt, 1), columnText(stmt, 2)));
    // An empty result is kept too, so a table created later is found only after forget.
    return *tables_.insert(key, std::move(result));
}

const ColumnInfo* ColumnCatalog::find(const QString& table, const QString& column)
{
    for (const ColumnInfo& info : columns(table))
        if (info.name.compare(column, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

} // namespace platform
