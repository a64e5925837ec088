#include "data/BoundQuery.h"

#include "data/SqlLiteral.h"

namespace data {

void BoundQuery::appendValue(const platform::Value& value)
{
    if (value.isEmpty() || value.isNull()) {
        sql += sqlLiteral(value);
        return;
    }
    sql += u'?';
    parameters.push_back(value);
}

} // namespace data
