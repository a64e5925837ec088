#include "data/CriteriaQuery.h"

#include "data/SqlLiteral.h"
#include "platform/Connection.h"

#include <QStringList>

namespace data {

namespace {

bool isText(const CriterionValue& value)
{
    return value.given() && value.value().kind() == platform::Value::Kind::Text;
}

bool isPattern(const SearchCriterion& c) { return isText(c.value) && c.comparison == u"LIKE"; }

QString comparedValue(const SearchCriterion& c)
{
    if (!isText(c.value))
        return sqlLiteral(c.value.value());
    const QString wildcard = isPattern(c) ? QStringLiteral("%") : QString();
    return platform::sqlQuote(wildcard + c.value.value().text() + wildcard);
}

} // namespace

void normaliseComparisons(SearchCriteria& criteria)
{
    static const QStringList ordering{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
                                      QStringLiteral(">="), QStringLiteral("<>")};
    for (SearchCriterion& c : criteria) {
        const bool keep = isText(c.value) ? c.comparison == u"LIKE" : ordering.contains(c.comparison);
        if (!keep)
            c.comparison = QStringLiteral("=");
    }
}

QString idSearchSql(const QString& table, const SearchCriteria& criteria)
{
    QString columns = QStringLiteral("[ID]");
    QString conditions;
    QString sort;
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const SearchCriterion& c = criteria[i];
        if (!c.column.isEmpty()) {
            columns += u',' + platform::sqlName(c.column);
            sort += (i == 0 ? QStringLiteral(" ORDER BY ") : QStringLiteral(",")) + platform::sqlName(c.column);
        }
        if (c.value.given())
            conditions += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + platform::sqlName(c.column)
                + c.comparison + comparedValue(c);
    }
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + platform::sqlName(table) + conditions
        + sort;
}

} // namespace data
