#pragma once

#include "data/KeyContext.h"
#include "platform/Value.h"

#include <utility>
#include <vector>

namespace data {

// What a write puts into every row it stores besides the value: the id value, every criterion
// given with a value, and every named extra key with its value, an empty one included, so the
// row is found again by the next selection of the same key.
enum class IdColumn {
    Always,    // an empty id column name fails the write
    WhenNamed, // an empty id column name leaves the id out
};

using RowKeyFields = std::vector<std::pair<QString, platform::Value>>;

RowKeyFields rowKeyFields(const KeyContext& key, const Criteria& criteria, IdColumn idColumn);

// The value as a write stores it: an empty text is stored as Null.
platform::Value storedForm(const platform::Value& value);

} // namespace data
