#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class Connection;
}

// Copying one test record between two project databases. Failures are run-time errors; the
// caller holds the target's transaction, so a record arrives whole or not at all.
namespace exchange {

// The identifier (KEN) of a record; err::NoCurrentRecord when the record is gone.
QString identifierOf(platform::Connection& db, int32_t id);

// Whether the database holds a test record with this identifier, compared as the database
// compares identifiers. The multiple-evaluation record (id 0) is no test record.
bool identifierExists(platform::Connection& db, const QString& KEN);

// Writes every row of the record in the record tables of the source into the target under the
// new id, each value into the column of its name and unchanged but for ID. Rows the target
// already holds under that id stay.
void copyRecordRows(platform::Connection& source, int32_t oldId, platform::Connection& target, int32_t newId);

} // namespace exchange
