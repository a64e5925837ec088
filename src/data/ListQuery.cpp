/*
 * Builds the text of a record list over a single table; it needs no parameters, because its
 * conditions compare with constants only.
 */
#include "data/ListQuery.h"

#include "platform/Connection.h"

namespace data {

QString recordListSql(const QString& column, const QString& table, const QString& idColumn, bool activeOnly)
{
    const QString id = platform::sqlName(idColumn);
    const QString head = QStringLiteral("SELECT ") + platform::sqlName(column) + QStringLiteral(" FROM ")
        + platform::sqlName(table) + QStringLiteral(" WHERE ");
    if (activeOnly)
        return head + QStringLiteral("[AKT]=true and ") + id + QStringLiteral("<>0 ORDER BY ") + id;
    // Sorts by KEN even when the column listed is the id.
    return head + id + QStringLiteral("<>0 ORDER BY [KEN]");
}

} // namespace data
