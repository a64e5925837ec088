#pragma once

namespace platform {
class Recordset;
}

namespace data {

// Closes a selection as the original engine did: closing one that is not open is an error
// (3704), so a procedure whose query failed reports its closing step too.
void closeSelection(platform::Recordset& selection);

} // namespace data
