#include "data/IndexQuery.h"

#include "data/SqlLiteral.h"

namespace data {

namespace {

// How many names are given from SPI1 on; 0 when a name follows an empty one.
std::size_t namedFromFirst(const Criteria& criteria)
{
    std::size_t named = 0;
    while (named < criteria.size() && !criteria[named].column.isEmpty())
        ++named;
    for (std::size_t i = named; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty())
            return 0;
    return named;
}

void appendCondition(QString& clause, const QString& condition)
{
    clause += (clause.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
}

} // namespace

QString indexSql(const KeyContext& key, const Criteria& criteria)
{
    const std::size_t named = namedFromFirst(criteria);
    const QString column = named == 0 ? QString() : criteria[named - 1].column;

    QString clause;
    for (std::size_t i = 0; i + 1 < named; ++i)
        appendCondition(clause, bracketed(criteria[i].column) + u'=' + sqlLiteral(criteria[i].value.value()));
    if (!key.extraKeys[0].isEmpty()) {
        appendCondition(clause,
                        bracketed(key.extraKeys[0]) + QStringLiteral(" =")
                            + sqlLiteral(platform::Value::fromText(key.extraKeyValues[0])));
        for (std::size_t k = 1; k < key.extraKeys.size(); ++k)
            if (!key.extraKeys[k].isEmpty())
                appendCondition(clause,
                                bracketed(key.extraKeys[k]) + u'='
                                    + sqlLiteral(platform::Value::fromText(key.extraKeyValues[k])));
    }
    if (!key.ESPID.isEmpty())
        appendCondition(clause, bracketed(key.ESPID) + QStringLiteral(" = ") + QString::number(key.ESPIDW));

    return QStringLiteral("SELECT ") + bracketed(column) + QStringLiteral(" FROM ") + key.ETABELLE + clause
        + QStringLiteral(" ORDER BY ") + bracketed(column);
}

} // namespace data
