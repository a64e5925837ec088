#pragma once

#include "platform/Value.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class Connection;
}

namespace exchange {

using ColumnValues = std::vector<std::pair<QString, platform::Value>>;

// Writes the values into the first row of the record in the table, adding that row when the
// record has none; an empty text is stored as no value. Other rows of the record stay as they
// are. Failures are run-time errors.
void writeRecordRow(platform::Connection& db, const QString& table, int32_t id, const ColumnValues& values);

} // namespace exchange
