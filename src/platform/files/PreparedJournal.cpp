#include "platform/files/PreparedJournal.h"

#include "platform/Connection.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FileWrites.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace platform::fs {

namespace {

constexpr mode_t permissionBits = 0777;

// Gives the new journal the file's permissions and group, and its owner where the writer may (the
// administrator; the engine gives its own journals the file's owner then too). A writer refused
// the file's group is none of its members: he writes the file as its owner or as anyone may, and
// his own group on the journal takes no one's right away. False when the journal has neither.
bool giveTheFilesOwnership(int journal, const struct stat& file)
{
    const bool grouped =
        ::fchown(journal, file.st_uid, file.st_gid) == 0 || ::fchown(journal, static_cast<uid_t>(-1), file.st_gid) == 0;
    const bool noMember = !grouped && errno == EPERM;
    return (grouped || noMember) && ::fchmod(journal, file.st_mode & permissionBits) == 0;
}

// The journal made without a name, given its group and permissions, and only then linked to its
// name, which it takes only while nothing lies there; -1 where the file system makes no file
// without a name or the name is taken.
int linkedUnnamedJournal(const QByteArray& journal, const QByteArray& folder, const struct stat& file)
{
    const int made = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (made < 0)
        return -1;
    char unnamed[32];
    std::snprintf(unnamed, sizeof unnamed, "/proc/self/fd/%d", made);
    if (!giveTheFilesOwnership(made, file)
        || ::linkat(AT_FDCWD, unnamed, AT_FDCWD, journal.constData(), AT_SYMLINK_FOLLOW) != 0) {
        ::close(made);
        return -1;
    }
    return made;
}

// Where no file can be made without a name, the journal has the file's group and permissions a
// moment after it appears.
int namedJournal(const QByteArray& journal, const struct stat& file)
{
    const int made = createNewFile(journal, file.st_mode & permissionBits);
    if (made >= 0 && !giveTheFilesOwnership(made, file)) {
        ::unlink(journal.constData());
        ::close(made);
        return -1;
    }
    return made;
}

} // namespace

PreparedJournal::PreparedJournal(sqlite3* writer, const QByteArray& file, const struct stat& status)
    : writer_(writer), journal_(QFile::encodeName(journalOf(QFile::decodeName(file))))
{
    int made = linkedUnnamedJournal(journal_, folderOf(file), status);
    if (made < 0)
        made = namedJournal(journal_, status);
    if (made < 0)
        return;
    if (struct stat journal{}; ::fstat(made, &journal) == 0)
        made_ = FileIdentity{journal.st_dev, journal.st_ino};
    ::close(made);
}

PreparedJournal::~PreparedJournal()
{
    if (!stillUnused())
        return;
    // Another writer of the file may have opened the empty journal as its own: it holds the
    // engine's lock for writers then, and its commit removes the journal. Under that lock no one
    // can start to write into it.
    sqlite3_busy_timeout(writer_, 0);
    const int reserved = sqlite3_exec(writer_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (!isLockInTheWay(reserved) && stillUnused())
        ::unlink(journal_.constData());
    if (reserved == SQLITE_OK)
        sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(writer_, static_cast<int>(databaseLockWait().count()));
}

bool PreparedJournal::stillUnused() const
{
    struct stat journal { };
    return made_ && ::lstat(journal_.constData(), &journal) == 0 && S_ISREG(journal.st_mode)
        && FileIdentity{journal.st_dev, journal.st_ino} == *made_ && journal.st_size == 0;
}

} // namespace platform::fs
