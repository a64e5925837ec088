#include "data/ListQuery.h"

#include "data/SqlLiteral.h"

namespace data {

QString recordListSql(const QString& column, const QString& table, const QString& idColumn, bool activeOnly)
{
    const QString id = bracketed(idColumn);
    const QString head = QStringLiteral("SELECT ") + bracketed(column) + QStringLiteral(" FROM ") + bracketed(table)
        + QStringLiteral(" WHERE ");
    if (activeOnly)
        return head + QStringLiteral("[AKT]=true and ") + id + QStringLiteral("<>0 ORDER BY ") + id;
    return head + id + QStringLiteral("<>0 ORDER BY [KEN]");
}

} // namespace data
