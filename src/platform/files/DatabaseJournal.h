#pragma once

#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QString>

// The rollback journal beside a database file. Opening the file, the engine plays back whatever
// regular file lies under the journal's name, whoever put it there, and opens whatever else lies
// there: a link, a pipe or a device. Where others may make files beside a database they may not
// write, only a journal that can be the engine's own is left to the engine.
namespace platform::fs {

// Error 75, with a description that names the journal as not the database's own.
class ForeignJournalError : public RuntimeError {
public:
    explicit ForeignJournalError(const QString& journal);
};

// The journal the engine keeps beside a database file (beside the file itself, not a link to it)
// while a write runs, and leaves when the writer is killed.
QString journalOf(const QString& database);

// Refuses the database file (a link to it followed) with ForeignJournalError when its journal's
// name holds no regular file (a link, a pipe, a folder, a device) or a journal whose owner could
// not have written the file: not the file's owner, not of a group that may write it, and the
// file not writable by all. Nothing under the journal's name is opened or followed.
void refuseForeignJournal(const QString& database);

} // namespace platform::fs
