#pragma once

#include "data/BoundQuery.h"
#include "data/KeyContext.h"

#include <QString>

namespace data {

// The SELECT that every column transfer works on: column SPV first, then the key and criterion
// columns; the id condition, the criteria given with values and the extra keys; sorted by the
// criterion columns in pair order. Names pass sqlName (pairs used out of order give a text the
// engine refuses); the id and the values are parameters.
BoundQuery selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria);

} // namespace data
