#pragma once

#include "platform/files/FileIdentity.h"

#include <QByteArray>
#include <optional>
#include <sys/stat.h>

struct sqlite3;

// The rollback journal of a write into a database file, made by the program before the engine
// writes into it. The engine makes its own under the process's file-creation mask and with the
// writer's own group: a write killed then would leave a journal that the others who may write the
// file cannot open, and they could not open the file until the writer came back. This one has
// the file's group and permissions from its first moment under the journal's name, and the
// engine writes into it as into its own.
namespace platform::fs {

class PreparedJournal {
public:
    // Makes an empty journal beside file (the file itself, not a link to it), whose status it
    // takes, unless one lies there already; writer is the engine's connection that writes file,
    // which waits databaseLockWait() for another program's lock.
    PreparedJournal(sqlite3* writer, const QByteArray& file, const struct stat& status);
    // Removes the journal when the engine never used it: still the one made here, still empty,
    // and no other writer of the file who might be about to write into it.
    ~PreparedJournal();
    PreparedJournal(const PreparedJournal&) = delete;
    PreparedJournal& operator=(const PreparedJournal&) = delete;

private:
    bool stillUnused() const;

    sqlite3* writer_;
    QByteArray journal_;
    std::optional<FileIdentity> made_;
};

} // namespace platform::fs
