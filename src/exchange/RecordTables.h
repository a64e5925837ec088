#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class Connection;
}

// The tables of a record and the ids they hold.
namespace exchange {

// The tables that make up a test record of a project database, in the order a copy writes them.
inline const QStringList projectRecordTables{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("A1"),
                                             QStringLiteral("A2"), QStringLiteral("G0")};
// The tables of a record of the information system.
inline const QStringList informationRecordTables{QStringLiteral("E0"), QStringLiteral("E1"), QStringLiteral("E6")};

// One more than the largest ID in all the tables, 1 when they hold no positive id: a new record
// never meets rows left behind by another one. Failures are run-time errors.
int32_t nextRecordId(platform::Connection& db, const QStringList& tables);

// Refuses (err::ItemNotFound) a database whose record tables do not have the same column names
// as the current project's, so a copy by column name never drops or misplaces a value.
void requireSameRecordTables(platform::Connection& current, platform::Connection& other);

} // namespace exchange
