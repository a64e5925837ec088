#pragma once

#include "platform/files/DatabaseFileWrite.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QDateTime;

// Whole database files as the program moves them: a copy is always of a sound database, read in
// one consistent state, and written over its target through the database engine
// (platform/files/DatabaseFileWrite.h), so a kill at any moment leaves the old or the new database. A
// file in use (platform/files/DatabaseInUse.h) is never written over, set aside or deleted: error 70,
// within about a second. Failures are run-time errors; a refused write changes nothing.
namespace shell {

// Copies the database source over target when it is sound and holds each of the tables (as
// platform::isSoundDatabase judges it); false, with nothing copied, when the file is there but
// is no such database. A missing source, a journal beside it that is not its own, and a target
// marked read-only, are run-time errors.
bool copySoundDatabase(const QString& source, const platform::fs::DatabaseTarget& target,
                       const QMap<QString, QStringList>& tables);

// Copies the database source over target; a source that is no sound database is refused with
// err::OpenFailed naming the damage. The source's last name is never followed through a link.
void copyDatabase(const QString& source, const platform::fs::DatabaseTarget& target);

// Copies the database source over target as copyDatabase does, after setting a copy of target
// aside (setDatabaseAside). For a target that is no sound database, which is kept for whoever
// can mend it.
void copyDatabaseSettingTargetAside(const QString& source, const QString& target, const QDateTime& when);

// Whether the database at path, with a journal beside it played back, is sound and holds each of
// the tables. It is judged on a copy of both in the system's temporary folder: the file and its
// journal stay as they are, so that one found damaged can be set aside exactly as it was left.
// False means damaged and nothing else: a database that cannot be judged (the temporary folder
// missing, not writable or full; a link where links are not followed) is a run-time error naming
// the system's error and the folder or file; one whose journal is not its own is
// fs::ForeignJournalError.
bool isSoundAsLeft(const QString& path, const QMap<QString, QStringList>& tables, bool followLink = true);

// Writes the database source over target (never followed through a link), then deletes source.
void replaceDatabase(const QString& source, const QString& target);

// Copies the database at path, and a journal beside it, under a new name beside them that carries
// the date and time (SONDRU_defekt_2024-05-31_14-05-09.mdb); never over another file. The file
// itself stays. Returns the new name.
QString setDatabaseAside(const QString& path, const QDateTime& when);

// Deletes a database file, and a journal a killed writer left beside it, which would otherwise be
// played into the next file of that name.
void deleteDatabase(const QString& path);

} // namespace shell
