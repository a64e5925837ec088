#include "data/ListQuery.h"

QString recordListSql(const QString& column, const QString& table, const QString& idColumn, bool activeOnly)
{
    const QString id = u'[' + idColumn + u']';
    const QString head
        = QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [") + table + QStringLiteral("] WHERE ");
    if (activeOnly)
        return head + QStringLiteral("[AKT]=true and ") + id + QStringLiteral("<>0 ORDER BY ") + id;
    return head + id + QStringLiteral("<>0 ORDER BY [KEN]");
}
