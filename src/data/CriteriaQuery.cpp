/*
 * Turns the search criteria into one SELECT whose values travel as parameters. The operator is
 * settled before the value, because only a text under LIKE gets wildcards. idSearchSql settles it
 * itself, so it does not depend on an earlier call of normaliseComparisons.
 */
#include "data/CriteriaQuery.h"

#include "platform/Connection.h"

#include <QStringList>

namespace data {

namespace {

bool isText(const CriterionValue& value)
{
    return value.given() && value.value().kind() == platform::Value::Kind::Text;
}

QString settledComparison(const SearchCriterion& c)
{
    static const QStringList ordering{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
                                      QStringLiteral(">="), QStringLiteral("<>")};
    // "<" on a text and "LIKE" on a number both fall back to "=", as does a lower-case "like".
    const bool keep = isText(c.value) ? c.comparison == u"LIKE" : ordering.contains(c.comparison);
    return keep ? c.comparison : QStringLiteral("=");
}

// Call it only for a criterion with a given value. The text "ab" under LIKE becomes "%ab%".
platform::Value comparedValue(const SearchCriterion& c, const QString& comparison)
{
    if (!isText(c.value) || comparison != u"LIKE")
        return c.value.value();
    return platform::Value::fromText(u'%' + c.value.value().text() + u'%');
}

} // namespace

void normaliseComparisons(SearchCriteria& criteria)
{
    for (SearchCriterion& c : criteria)
        c.comparison = settledComparison(c);
}

BoundQuery idSearchSql(const QString& table, const SearchCriteria& criteria)
{
    QString columns = QStringLiteral("[ID]");
    BoundQuery conditions;
    QString sort;
    // Column A with the value 5 and column B without one give the condition A=? and the sort A,B,
    // each name as sqlName writes it.
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const SearchCriterion& c = criteria[i];
        if (!c.column.isEmpty()) {
            columns += u',' + platform::sqlName(c.column);
            sort += (i == 0 ? QStringLiteral(" ORDER BY ") : QStringLiteral(",")) + platform::sqlName(c.column);
        }
        if (c.value.given()) {
            const QString comparison = settledComparison(c);
            conditions.sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
                + platform::sqlName(c.column) + comparison;
            conditions.appendValue(comparedValue(c, comparison));
        }
    }
    return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + platform::sqlName(table) + conditions.sql
                + sort,
            conditions.parameters};
}

} // namespace data
