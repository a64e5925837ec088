#pragma once

#include "data/KeyContext.h"

#include <QString>

namespace data {

// The SELECT that every column transfer works on: column SPV first, then the key and criterion
// columns; the id condition, the criteria given with values and the extra keys; sorted by the
// criterion columns in pair order. Names are inserted as they stand (pairs used out of order
// give a text the engine refuses); values pass sqlLiteral.
QString selectionSql(const KeyContext& key, const QString& SPV, const Criteria& criteria);

} // namespace data
