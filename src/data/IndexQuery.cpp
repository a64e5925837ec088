/*
 * Builds the SELECT that lists one column of a table in sorted order, narrowed by the criteria
 * named before it, the extra keys and the id. The conditions collect in a BoundQuery that holds
 * nothing but the WHERE clause. The final text is then put round that clause and takes over its
 * parameters in the order the conditions were appended.
 */
#include "data/IndexQuery.h"

#include "platform/Connection.h"

namespace data {

namespace {

// How many names are given from SPI1 on; 0 when a name follows an empty one.
std::size_t namedFromFirst(const Criteria& criteria)
{
    std::size_t named = 0;
    while (named < criteria.size() && !criteria[named].column.isEmpty())
        ++named;
    // A name after a gap voids the whole pattern: SPI1 and SPI3 named with SPI2 empty gives 0, not
    // 1.
    for (std::size_t i = named; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty())
            return 0;
    return named;
}

// Appends "column<comparison>value" to the WHERE clause of the query, the value a parameter.
void appendCondition(BoundQuery& clause, const QString& column, QLatin1StringView comparison,
                     const platform::Value& value)
{
    // An empty text marks the first condition, so WHERE is written once and not at all when there
    // are no conditions.
    clause.sql += (clause.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
        + platform::sqlName(column) + comparison;
    clause.appendValue(value);
}

} // namespace

BoundQuery indexSql(const KeyContext& key, const Criteria& criteria)
{
    const std::size_t named = namedFromFirst(criteria);
    const QString column = named == 0 ? QString() : criteria[named - 1].column;

    BoundQuery clause;
    // Stops one short of the last name, which is the column listed: with three names the first two
    // become conditions. The count is unsigned and may be 0, so the test adds 1 to i rather than
    // taking 1 from named, which would wrap round.
    for (std::size_t i = 0; i + 1 < named; ++i)
        appendCondition(clause, criteria[i].column, QLatin1StringView("="), criteria[i].value.value());
    if (!key.extraKeys[0].isEmpty()) {
        appendCondition(clause, key.extraKeys[0], QLatin1StringView(" ="),
                        platform::Value::fromText(key.extraKeyValues[0]));
        for (std::size_t k = 1; k < key.extraKeys.size(); ++k)
            if (!key.extraKeys[k].isEmpty())
                appendCondition(clause, key.extraKeys[k], QLatin1StringView("="),
                                platform::Value::fromText(key.extraKeyValues[k]));
    }
    if (!key.ESPID.isEmpty())
        appendCondition(clause, key.ESPID, QLatin1StringView(" = "), platform::Value::fromInt32(key.ESPIDW));

    // The clause is either empty or begins with its own space and WHERE, so it joins the table
    // name directly.
    return {QStringLiteral("SELECT ") + platform::sqlName(column) + QStringLiteral(" FROM ")
                + platform::sqlName(key.ETABELLE) + clause.sql + QStringLiteral(" ORDER BY ")
                + platform::sqlName(column),
            clause.parameters};
}

} // namespace data
