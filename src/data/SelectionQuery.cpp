#include "data/SelectionQuery.h"

#include "platform/Connection.h"

namespace data {

namespace {

void appendColumnList(QString& sql, const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    sql += platform::sqlName(SPV);
    const auto appendListed = [&sql](const QString& column) {
        if (!column.isEmpty()) {
            sql += u',';
            sql += platform::sqlName(column);
        }
    };
    appendListed(key.ESPID);
    for (const Criterion& c : criteria)
        appendListed(c.column);
    for (const QString& extra : key.extraKeys)
        appendListed(extra);
}

void appendConditions(BoundQuery& query, const KeyContext& key, const Criteria& criteria)
{
    QString& sql = query.sql;
    // Whichever condition comes first opens the clause.
    bool first = true;
    const auto join = [&](QLatin1StringView joint) {
        sql += first ? QLatin1StringView(" WHERE ") : joint;
        first = false;
    };
    if (!key.ESPID.isEmpty()) {
        join(QLatin1StringView(" AND "));
        sql += platform::sqlName(key.ESPID);
        sql += QLatin1StringView(" = ");
        query.appendValue(platform::Value::fromInt32(key.ESPIDW));
    }
    for (const Criterion& c : criteria)
        if (c.value.given()) {
            join(QLatin1StringView(" AND "));
            sql += platform::sqlName(c.column);
            sql += u'=';
            query.appendValue(c.value.value());
        }
    static const QLatin1StringView keyJoints[] = {QLatin1StringView(" AND "), QLatin1StringView(" AND "),
                                                  QLatin1StringView("  AND ")};
    for (std::size_t k = 0; k < key.extraKeys.size(); ++k)
        if (!key.extraKeys[k].isEmpty()) {
            join(keyJoints[k]);
            sql += platform::sqlName(key.extraKeys[k]);
            sql += QLatin1StringView(" =");
            query.appendValue(platform::Value::fromText(key.extraKeyValues[k]));
        }
}

void appendSortOrder(QString& sql, const Criteria& criteria)
{
    if (!criteria[0].column.isEmpty()) {
        sql += QLatin1StringView(" ORDER BY ");
        sql += platform::sqlName(criteria[0].column);
    }
    for (std::size_t i = 1; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty()) {
            sql += u',';
            sql += platform::sqlName(criteria[i].column);
        }
}

} // namespace

BoundQuery selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    BoundQuery query;
    QString& sql = query.sql;
    sql.reserve(256);
    sql += QLatin1StringView("SELECT ");
    appendColumnList(sql, key, SPV, criteria);
    sql += QLatin1StringView(" FROM ");
    sql += platform::sqlName(key.ETABELLE);
    appendConditions(query, key, criteria);
    appendSortOrder(sql, criteria);
    return query;
}

} // namespace data
