/*
 * Builds the SELECT statements of the column transfers and keeps the texts already built for
 * reuse. Both public builders go through selectionOf and differ only in the column list they hand
 * it. forEachCondition is the single source of the conditions: a new text takes its WHERE clause
 * from it, and a reused text takes its parameters from it, so the two agree in number and order.
 */
#include "data/SelectionQuery.h"

#include "platform/Connection.h"

#include <utility>

namespace data {

namespace {

void appendColumnList(QString& sql, const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    // SPV has to stay the first column, since upsertByPosition stores its values in Fields(0) and
    // reaches the key fields by name.
    sql += platform::sqlName(SPV);
    const auto appendListed = [&sql](const QString& column) {
        if (!column.isEmpty()) {
            sql += u',';
            sql += platform::sqlName(column);
        }
    };
    appendListed(key.ESPID);
    // A criterion named without a value is listed too and sorts the rows, although it adds no
    // condition.
    for (const Criterion& c : criteria)
        appendListed(c.column);
    for (const QString& extra : key.extraKeys)
        appendListed(extra);
}

// Hands each condition of the selection to `condition` in the order of the text: the joint that
// follows an earlier condition, the column, the comparison and the value.
template <typename Condition>
void forEachCondition(const KeyContext& key, const Criteria& criteria, Condition&& condition)
{
    if (!key.ESPID.isEmpty())
        condition(QLatin1StringView(" AND "), key.ESPID, QLatin1StringView(" = "),
                  platform::Value::fromInt32(key.ESPIDW));
    for (const Criterion& c : criteria)
        if (c.value.given())
            condition(QLatin1StringView(" AND "), c.column, QLatin1StringView("="), c.value.value());
    // The joints differ in spacing alone, which SQL ignores. Each belongs to the place of its key,
    // not to the number of conditions before it.
    static const QLatin1StringView keyJoints[] = {QLatin1StringView(" AND "), QLatin1StringView(" AND "),
                                                  QLatin1StringView("  AND ")};
    for (std::size_t k = 0; k < key.extraKeys.size(); ++k)
        if (!key.extraKeys[k].isEmpty())
            condition(keyJoints[k], key.extraKeys[k], QLatin1StringView(" ="),
                      platform::Value::fromText(key.extraKeyValues[k]));
}

void appendConditions(BoundQuery& query, const KeyContext& key, const Criteria& criteria)
{
    // Whichever condition comes first opens the clause.
    bool first = true;
    forEachCondition(key, criteria,
                     [&](QLatin1StringView joint, const QString& column, QLatin1StringView comparison,
                         const platform::Value& value) {
                         query.sql += first ? QLatin1StringView(" WHERE ") : joint;
                         first = false;
                         query.sql += platform::sqlName(column);
                         query.sql += comparison;
                         // The value's part of the text has to follow its comparison directly, so
                         // this call comes last.
                         query.appendValue(value);
                     });
}

void appendSortOrder(QString& sql, const Criteria& criteria)
{
    if (!criteria[0].column.isEmpty()) {
        sql += QLatin1StringView(" ORDER BY ");
        sql += platform::sqlName(criteria[0].column);
    }
    // Only the first pair writes ORDER BY, and each later name adds a comma and itself: the names
    // A, empty, C, empty give ORDER BY A,C.
    for (std::size_t i = 1; i < criteria.size(); ++i)
        if (!criteria[i].column.isEmpty()) {
            sql += u',';
            sql += platform::sqlName(criteria[i].column);
        }
}

// The selection's text with the columns `appendColumns` lists.
template <typename Columns>
BoundQuery selectionOf(const KeyContext& key, const Criteria& criteria, Columns&& appendColumns)
{
    BoundQuery query;
    // A reference into the query, so the pieces added here and the conditions added through the
    // query land in one text. The order of the calls below is the order of the clauses.
    QString& sql = query.sql;
    sql.reserve(256);
    sql += QLatin1StringView("SELECT ");
    appendColumns(sql);
    sql += QLatin1StringView(" FROM ");
    sql += platform::sqlName(key.ETABELLE);
    appendConditions(query, key, criteria);
    appendSortOrder(sql, criteria);
    return query;
}

} // namespace

BoundQuery selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    return selectionOf(key, criteria, [&](QString& sql) { appendColumnList(sql, key, SPV, criteria); });
}

BoundQuery wholeRowSql(const KeyContext& key, const Criteria& criteria)
{
    return selectionOf(key, criteria, [](QString& sql) { sql += u'*'; });
}

SelectionTexts::Shape SelectionTexts::shapeOf(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    // The id value and the extra key values stay out of the shape, so calls for records 5 and 6
    // that are otherwise alike share one text.
    Shape shape{key.ETABELLE, key.ESPID, key.extraKeys, SPV, {}, {}};
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        shape.criteria[i] = criteria[i].column;
        // The three states keep apart texts that differ although their names agree: an omitted
        // value has no condition, and an unbound one has a condition without a placeholder. The
        // value is looked at only once it is known to be given.
        shape.values[i] = !criteria[i].value.given()                  ? Shape::Value::Omitted
            : BoundQuery::takesPlaceholder(criteria[i].value.value()) ? Shape::Value::Bound
                                                                      : Shape::Value::Unbound;
    }
    return shape;
}

BoundQuery SelectionTexts::selection(const KeyContext& key, const QString& SPV, const Criteria& criteria)
{
    Shape shape = shapeOf(key, SPV, criteria);
    for (const auto& [known, text] : texts_)
        if (known == shape) {
            // Walks the conditions again for their values alone, as joint, column and comparison
            // are in the text already. A condition added to the text by any other way than
            // forEachCondition would shift the parameters against their placeholders.
            BoundQuery query{text, {}};
            forEachCondition(key, criteria,
                             [&](QLatin1StringView, const QString&, QLatin1StringView, const platform::Value& value) {
                                 query.appendParameter(value);
                             });
            return query;
        }
    BoundQuery query = selectionSql(key, SPV, criteria);
    // At 32 texts the one built longest ago makes room. A hit does not move its entry, so age
    // counts here and not the last use.
    if (texts_.size() == capacity)
        texts_.erase(texts_.begin());
    // Only the text is kept, not the parameters of this call; the shape is moved from and must not
    // be used after this.
    texts_.emplace_back(std::move(shape), query.sql);
    return query;
}

} // namespace data
