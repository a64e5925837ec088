/*
 * Compares a journal's metadata with its database's and throws when the journal's owner had no
 * right to write the database.
 */
#include "platform/files/DatabaseJournal.h"

#include "platform/ErrorTexts.h"
#include "platform/files/FilePaths.h"

#include <QFile>
#include <sys/stat.h>

namespace platform::fs {

namespace {

// The group test looks at the journal's group, not at its owner's memberships: beside a 0664 file
// of group 100, another user's journal of group 100 passes, beside a 0644 file it does not.
bool ownerCouldWrite(const struct stat& journal, const struct stat& file)
{
    return journal.st_uid == file.st_uid || ((file.st_mode & S_IWGRP) && journal.st_gid == file.st_gid)
        || (file.st_mode & S_IWOTH);
}

} // namespace

ForeignJournalError::ForeignJournalError(const QString& journal)
    : RuntimeError(err::PathFileAccess,
                   databaseFaultText(DatabaseFault::ForeignJournal) + QStringLiteral(": ") + journal)
{
}

QString journalOf(const QString& database) { return database + QStringLiteral("-journal"); }

void refuseForeignJournal(const QString& database)
{
    const QString resolved = resolvedFile(database);
    const QByteArray file = QFile::encodeName(resolved);
    const QByteArray journal = QFile::encodeName(journalOf(resolved));
    struct stat found { };
    // Nothing there, or nothing the engine could reach either.
    if (::lstat(journal.constData(), &found) != 0)
        return;
    struct stat written { };
    // Without a database to look up there is no owner or mode to compare, so a regular journal
    // passes.
    if (S_ISREG(found.st_mode) && (::stat(file.constData(), &written) != 0 || ownerCouldWrite(found, written)))
        return;
    throw ForeignJournalError(QFile::decodeName(journal));
}

} // namespace platform::fs
