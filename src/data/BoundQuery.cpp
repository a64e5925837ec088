#include "data/BoundQuery.h"

namespace data {

void BoundQuery::appendValue(const platform::Value& value)
{
    if (value.isEmpty() || value.isNull())
        return;
    sql += u'?';
    parameters.push_back(value);
}

} // namespace data
