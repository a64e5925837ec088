#pragma once

#include <QString>

class QDateTime;

// Whole database files as the program moves them: a copy is always of a sound database taken
// while no one writes into it, and a file that is replaced or deleted takes the rollback journal
// left beside it along, so the journal can never be played back into another file. Failures are
// run-time errors; a refused replacement changes nothing.
namespace shell {

// The journal SQLite keeps beside a database while a write runs, and leaves when the writer is killed.
QString journalOf(const QString& database);

// Copies the database source over target. A journal a killed writer left beside the source is
// played back first; a source that does not open or fails the quick check is refused with
// err::OpenFailed naming the damage.
void copyDatabase(const QString& source, const QString& target);

// Moves the database source over target in one step.
void replaceDatabase(const QString& source, const QString& target);

// Moves the database at path, and a journal beside it, to a new name beside them that carries
// the date and time (SONDRU_defekt_2024-05-31_14-05-09.mdb); never over another file.
void setDatabaseAside(const QString& path, const QDateTime& when);

// Deletes a database file and a journal beside it.
void deleteDatabase(const QString& path);

} // namespace shell
