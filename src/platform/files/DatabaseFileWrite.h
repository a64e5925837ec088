#pragma once

#include <QString>
#include <memory>
#include <utility>

namespace platform {
class Connection;
}

// Whole database files written over others through the database engine's online backup, never
// by moving or copying their bytes by hand: the engine writes into the existing file under its
// own rollback journal (beside the file a link leads to) and its own locks, so a kill or a power
// cut at any moment leaves the old or the new database whole, a journal a killed writer left is
// rolled back before the write, and the file keeps its owner, group, permissions and hard links.
// The journal has the file's group and permissions from its first moment (PreparedJournal.h), so
// that a write killed at any moment leaves none that the others who may write the file cannot
// open. A journal that cannot be the engine's own is refused (DatabaseJournal.h). A write returns
// only once it is on the disk, the journal's removal and a new file's name included.
namespace platform::fs {

// Whether the last name of a path may be a symbolic link, which is followed; a link where none
// is followed is refused and nothing is written.
enum class LastLink { Followed, Refused };
// What becomes of a target the engine finds damaged or no database at all: refused as damaged
// (err::OpenFailed), or emptied by the engine first (the caller has kept its old bytes elsewhere).
enum class Damage { Refused, WrittenOver };

struct DatabaseTarget {
    DatabaseTarget(QString path, LastLink link = LastLink::Followed, Damage damage = Damage::Refused)
        : path(std::move(path)), followLink(link == LastLink::Followed), overDamage(damage == Damage::WrittenOver)
    {
    }

    QString path;
    bool followLink;
    bool overDamage;
};

// Writes the database that source has open, as its read transaction sees it when one is open,
// over target. A file in use (DatabaseInUse.h), and one whose lock another program holds longer
// than databaseLockWait(), is refused with DatabaseInUseError and stays as it was. A missing
// target is written as a new file beside its place and linked there whole. Where the target's
// folder takes no journal the pages are written into the file without one: a failure is rolled
// back while the program runs, but a crash then leaves a cut database. A journal beside the
// target that is not the engine's own is fs::ForeignJournalError. Other failures are the system's
// errors (FileErrors.h) naming the target, which stays as it was.
void writeDatabase(Connection& source, const DatabaseTarget& target);

// A database file opened for a copy of it or a look at it as a whole, read in one transaction
// from the start: everything read through it is one consistent state of the file, which no other
// program changes meanwhile. It waits for another program's lock no longer than
// databaseLockWait(); a lock still in the way is DatabaseInUseError, never a damaged file. A file
// that is no database is err::OpenFailed.
class WholeDatabaseRead {
public:
    explicit WholeDatabaseRead(const QString& path, bool followLink = true);
    ~WholeDatabaseRead();
    WholeDatabaseRead(const WholeDatabaseRead&) = delete;
    WholeDatabaseRead& operator=(const WholeDatabaseRead&) = delete;

    Connection& connection() { return *connection_; }

private:
    std::unique_ptr<Connection> connection_;
};

} // namespace platform::fs
