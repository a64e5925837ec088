/*
 * Works out which fields a write sets in a row besides its value, and the form in which that value
 * is stored.
 */
#include "data/RowKeys.h"

namespace data {

RowKeyFields rowKeyFields(const KeyContext& key, const Criteria& criteria, IdColumn idColumn)
{
    RowKeyFields fields;
    if (idColumn == IdColumn::Always || !key.ESPID.isEmpty())
        fields.emplace_back(key.ESPID, platform::Value::fromInt32(key.ESPIDW));
    for (const Criterion& c : criteria)
        if (c.value.given())
            fields.emplace_back(c.column, c.value.value());
    // Each extra key counts on its own here: a named second key is written even when the first has
    // no name, unlike in indexSql.
    for (std::size_t k = 0; k < key.extraKeys.size(); ++k)
        if (!key.extraKeys[k].isEmpty())
            fields.emplace_back(key.extraKeys[k], platform::Value::fromText(key.extraKeyValues[k]));
    return fields;
}

platform::Value storedForm(const platform::Value& value)
{
    return value.kind() == platform::Value::Kind::Text && value.text().isEmpty() ? platform::Value::null() : value;
}

} // namespace data
