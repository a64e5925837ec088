#include "data/SelectionQuery.h"

#include "data/SqlLiteral.h"

namespace data {

namespace {

QString columnList(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    QString list = bracketed(SPV);
    if (!key.ESPID.isEmpty())
        list += u',' + bracketed(key.ESPID);
    for (const Criterion& c : criteria)
        if (!c.column.isEmpty())
            list += u',' + bracketed(c.column);
    for (const QString& extra : key.extraKeys)
        if (!extra.isEmpty())
            list += u',' + bracketed(extra);
    return list;
}

QString conditions(const KeyContext& key, const Criteria& criteria)
{
    QString text;
    if (!key.ESPID.isEmpty())
        text += QStringLiteral(" AND ") + bracketed(key.ESPID) + QStringLiteral(" = ") + QString::number(key.ESPIDW);
    for (const Criterion& c : criteria)
        if (c.value.given())
            text += QStringLiteral(" AND ") + bracketed(c.column) + u'=' + sqlLiteral(c.value.value());
    static const QString keyJoints[] = {QStringLiteral(" AND "), QStringLiteral(" AND "), QStringLiteral("  AND ")};
    for (std::size_t k = 0; k < key.extraKeys.size(); ++k)
        if (!key.extraKeys[k].isEmpty())
            text += keyJoints[k] + bracketed(key.extraKeys[k]) + QStringLiteral(" =")
                + sqlLiteral(platform::Value::fromText(key.extraKeyValues[k]));
    // Whichever condition comes first opens the clause.
    const qsizetype firstAnd = text.indexOf(QStringLiteral("AND "));
    if (firstAnd >= 0)
        text.replace(0, firstAnd + 4, QStringLiteral(" WHERE "));
    return text;
}

QString sortOrder(const Criteria& criteria)
{
    QString text;
    if (!criteria[0].column.isEmpty())
        text = QStringLiteral(" ORDER BY ") + bracketed(criteria[0].column);
    for (std::size_t i = 1; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty())
            text += u',' + bracketed(criteria[i].column);
    return text;
}

} // namespace

QString selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    return QStringLiteral("SELECT ") + columnList(key, SPV, criteria) + QStringLiteral(" FROM ")
        + bracketed(key.ETABELLE) + conditions(key, criteria) + sortOrder(criteria);
}

} // namespace data
