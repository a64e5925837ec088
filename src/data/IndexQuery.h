#pragma once

#include "data/BoundQuery.h"
#include "data/KeyContext.h"

#include <QString>

namespace data {

// The query of the index members. The index column is the last one named of SPI1 … SPI4, the
// ones before it are equality criteria with the values of their pairs (the fourth pair has no
// value). Names must be given from SPI1 on; any other pattern names no column, so the engine
// refuses the text. The extra keys apply only when the first one is named.
BoundQuery indexSql(const KeyContext& key, const Criteria& criteria);

} // namespace data
