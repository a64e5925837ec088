#pragma once

#include <cstdint>

namespace platform {
class Connection;
}

namespace shell {

// Removes a test record in one transaction: its E1 row and its readings, results and figure
// settings, so a record stored later under the same id starts with none of them. The multiple
// evaluation (id 0) loses only its E1 row: the next multiple evaluation takes up its results
// row and figure settings again.
void deleteTestRecord(platform::Connection& connection, int32_t id);

} // namespace shell
