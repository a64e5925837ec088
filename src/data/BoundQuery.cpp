/*
 * Adds values to a query so that the parameter list and its question marks stay in step.
 */
#include "data/BoundQuery.h"

namespace data {

void BoundQuery::appendValue(const platform::Value& value)
{
    if (appendParameter(value))
        sql += u'?';
}

bool BoundQuery::appendParameter(const platform::Value& value)
{
    if (!takesPlaceholder(value))
        return false;
    parameters.push_back(value);
    return true;
}

} // namespace data
