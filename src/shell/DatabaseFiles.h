#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QDateTime;

// Whole database files as the program moves them: a copy is always of a sound database taken
// while no one writes into it, and a file that is replaced or deleted takes the rollback journal
// left beside it along, so the journal can never be played back into another file. A file in
// use (platform/DatabaseInUse.h) is never replaced, set aside or deleted: error 70, and no other
// program begins to use it while this one does. Failures are run-time errors; a refused
// replacement changes nothing.
namespace shell {

// The journal SQLite keeps beside a database while a write runs, and leaves when the writer is killed.
QString journalOf(const QString& database);

// Copies the database source over target when it is sound and holds each of the tables (as
// platform::isSoundDatabase judges it); false, with nothing copied, when the file is there but
// is no such database. A journal a killed writer left beside the source is played back first.
// A missing source, and a target marked read-only, are run-time errors.
bool copySoundDatabase(const QString& source, const QString& target, const QMap<QString, QStringList>& tables);

// Copies the database source over target; a source that is no sound database is refused with
// err::OpenFailed naming the damage.
void copyDatabase(const QString& source, const QString& target);

// Copies the database source over target as copyDatabase does, after setting target aside
// (setDatabaseAside); when the copy fails, target is put back. For a target that is no sound
// database, which is kept for whoever can mend it.
void copyDatabaseSettingTargetAside(const QString& source, const QString& target, const QDateTime& when);

// Whether the database at path, with a journal beside it played back, is sound and holds each of
// the tables. It is judged on a copy of both in the system's temporary folder: the file and its
// journal stay as they are, so that one found damaged can be set aside exactly as it was left.
// False means damaged and nothing else: a database that cannot be judged (the temporary folder
// missing, not writable or full) is a run-time error naming the system's error and the folder.
bool isSoundAsLeft(const QString& path, const QMap<QString, QStringList>& tables);

// Moves the database source over target in one step.
void replaceDatabase(const QString& source, const QString& target);

// Moves the database at path, and a journal beside it, to a new name beside them that carries
// the date and time (SONDRU_defekt_2024-05-31_14-05-09.mdb); never over another file. Returns
// the new name.
QString setDatabaseAside(const QString& path, const QDateTime& when);

// Deletes a database file and a journal beside it.
void deleteDatabase(const QString& path);

} // namespace shell
