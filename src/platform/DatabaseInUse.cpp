#include "platform/DatabaseInUse.h"

#include "platform/DatabaseUseMark.h"
#include "platform/ErrorTexts.h"
#include "platform/FileLocks.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

using FileId = std::pair<dev_t, ino_t>;

// The engine keeps its locks on bytes from 1 GiB on, whatever the file's size: its pending
// byte, its reserved byte and its 510 shared bytes. A reader locks the shared bytes, a writer
// the reserved byte, and a commit the pending byte and then the shared bytes.
constexpr off_t engineLocksStart = 0x40000000;
constexpr off_t engineLocksLength = 512;

struct flock engineLocks(short type)
{
    struct flock locks { };
    locks.l_type = type;
    locks.l_whence = SEEK_SET;
    locks.l_start = engineLocksStart;
    locks.l_len = engineLocksLength;
    return locks;
}

struct HeldFile {
    int descriptor;
    int holders;
};

// This program's holds. Its own hold is a lock another program's would be, so a file held here
// is looked at no further.
std::map<FileId, HeldFile>& holds()
{
    static std::map<FileId, HeldFile> files;
    return files;
}

// Only a regular file: opening a pipe to look at it would wait for its writer.
std::optional<FileId> regularFile(const QByteArray& path)
{
    struct stat file { };
    if (::stat(path.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    return FileId{file.st_dev, file.st_ino};
}

} // namespace

bool databaseInUse(const QString& path)
{
    if (markedInUse(path))
        return true;
    const QByteArray name = QFile::encodeName(path);
    const std::optional<FileId> file = regularFile(name);
    if (!file || holds().contains(*file))
        return false;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A test for a write lock meets every lock of another program, a reader's too. The record
    // locks the engine takes belong to the process, so this program's own are not reported.
    struct flock probe = engineLocks(F_WRLCK);
    const bool held = lockFile(descriptor, F_GETLK, probe) == 0 && probe.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

void failDatabaseInUse(const QString& path)
{
    throw RuntimeError(err::PermissionDenied, databaseFaultText(DatabaseFault::InUse) + QStringLiteral(": ") + path);
}

DatabaseHold::DatabaseHold(const QString& path)
{
    if (databaseInUse(path))
        failDatabaseInUse(path);
    const QByteArray name = QFile::encodeName(path);
    const std::optional<FileId> file = regularFile(name);
    if (!file)
        return;
    file_ = *file;
    if (auto held = holds().find(file_); held != holds().end()) {
        ++held->second.holders;
        held_ = true;
        return;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return; // the operation on the file meets the reason itself
    // A shared lock on all of the engine's bytes meets every writer's lock, so no other program
    // begins or commits a write while it lasts; a writer that began since the look above is
    // refused here. Locks of the open file description, unlike the engine's own, survive this
    // program's closing of other descriptors of the file.
    struct flock locks = engineLocks(F_RDLCK);
    if (lockFile(descriptor, F_OFD_SETLK, locks) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (locksRefused(error))
            return;
        if (error == EAGAIN || error == EACCES)
            failDatabaseInUse(path);
        failOnSystemError(error, path);
    }
    holds().emplace(file_, HeldFile{descriptor, 1});
    held_ = true;
}

DatabaseHold::~DatabaseHold()
{
    if (!held_)
        return;
    if (auto held = holds().find(file_); held != holds().end() && --held->second.holders == 0) {
        ::close(held->second.descriptor);
        holds().erase(held);
    }
}

} // namespace platform::fs
