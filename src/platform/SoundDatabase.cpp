/*
 * Judges whether a database can be used: SQLite's quick check comes first, then a look for the
 * expected columns of each table. The overload for a path opens a connection of its own and passes
 * it to the other one. Both turn a RuntimeError into false; other exceptions reach the caller.
 */
#include "platform/SoundDatabase.h"

#include "platform/ColumnCatalog.h"
#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

namespace platform {

namespace {

bool holdsColumns(Connection& database, const QString& table, const QStringList& expected)
{
    QStringList held;
    for (const ColumnInfo& column : database.catalog().columns(table))
        held << column.name;
    for (const QString& column : expected)
        if (!held.contains(column, Qt::CaseInsensitive))
            return false;
    // A table for which the catalog lists no columns fails even if none were expected of it.
    return !held.isEmpty();
}

// What SQLite's quick check finds wrong in the open database; empty when it finds nothing.
QStringList damageFound(Connection& database)
{
    QStringList findings;
    for (Recordset check(QStringLiteral("PRAGMA quick_check"), database); !check.eof(); check.MoveNext())
        findings << toText(check.Fields(0).value());
    // A passed check yields the single row "ok", which is not a finding.
    if (findings == QStringList{QStringLiteral("ok")})
        findings.clear();
    return findings;
}

} // namespace

bool isSoundDatabase(Connection& database, const QMap<QString, QStringList>& tables)
{
    try {
        if (!damageFound(database).isEmpty())
            return false;
        for (auto table = tables.cbegin(); table != tables.cend(); ++table)
            if (!holdsColumns(database, table.key(), table.value()))
                return false;
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

bool isSoundDatabase(const QString& path, const QMap<QString, QStringList>& tables)
{
    try {
        Connection database;
        database.Open(path);
        return isSoundDatabase(database, tables);
    } catch (const RuntimeError&) {
        // A file the engine refuses to open is no sound database either.
        return false;
    }
}

} // namespace platform
