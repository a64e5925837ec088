#include "data/SelectionQuery.h"

#include "data/SqlLiteral.h"

namespace data {

namespace {

// Appends a name as it stands in an SQL text (see bracketed), without a text of its own: a
// selection text is built for every value read or written.
void appendName(QString& sql, const QString& name)
{
    sql += u'[';
    sql += name;
    sql += u']';
}

void appendColumnList(QString& sql, const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    appendName(sql, SPV);
    const auto appendListed = [&sql](const QString& column) {
        if (!column.isEmpty()) {
            sql += u',';
            appendName(sql, column);
        }
    };
    appendListed(key.ESPID);
    for (const Criterion& c : criteria)
        appendListed(c.column);
    for (const QString& extra : key.extraKeys)
        appendListed(extra);
}

void appendConditions(QString& sql, const KeyContext& key, const Criteria& criteria)
{
    // Whichever condition comes first opens the clause.
    bool first = true;
    const auto join = [&](QLatin1StringView joint) {
        sql += first ? QLatin1StringView(" WHERE ") : joint;
        first = false;
    };
    if (!key.ESPID.isEmpty()) {
        join(QLatin1StringView(" AND "));
        appendName(sql, key.ESPID);
        sql += QLatin1StringView(" = ");
        sql += QString::number(key.ESPIDW);
    }
    for (const Criterion& c : criteria)
        if (c.value.given()) {
            join(QLatin1StringView(" AND "));
            appendName(sql, c.column);
            sql += u'=';
            sql += sqlLiteral(c.value.value());
        }
    static const QLatin1StringView keyJoints[] = {QLatin1StringView(" AND "), QLatin1StringView(" AND "),
                                                  QLatin1StringView("  AND ")};
    for (std::size_t k = 0; k < key.extraKeys.size(); ++k)
        if (!key.extraKeys[k].isEmpty()) {
            join(keyJoints[k]);
            appendName(sql, key.extraKeys[k]);
            sql += QLatin1StringView(" =");
            sql += sqlLiteral(platform::Value::fromText(key.extraKeyValues[k]));
        }
}

void appendSortOrder(QString& sql, const Criteria& criteria)
{
    if (!criteria[0].column.isEmpty()) {
        sql += QLatin1StringView(" ORDER BY ");
        appendName(sql, criteria[0].column);
    }
    for (std::size_t i = 1; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty()) {
            sql += u',';
            appendName(sql, criteria[i].column);
        }
}

} // namespace

QString selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    QString sql;
    sql.reserve(256);
    sql += QLatin1StringView("SELECT ");
    appendColumnList(sql, key, SPV, criteria);
    sql += QLatin1StringView(" FROM ");
    appendName(sql, key.ETABELLE);
    appendConditions(sql, key, criteria);
    appendSortOrder(sql, criteria);
    return sql;
}

} // namespace data
