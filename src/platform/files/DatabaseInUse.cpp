#include "platform/files/DatabaseInUse.h"

#include "platform/ErrorTexts.h"
#include "platform/files/FileLocks.h"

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
// byte, its reserved byte and its 510 shared bytes.
constexpr off_t engineLocksStart = 0x40000000;
constexpr off_t engineLocksLength = 512;

std::chrono::milliseconds& lockWait()
{
    static std::chrono::milliseconds wait{1000};
    return wait;
}

// The files this program's connections have open, with the number of connections on each.
std::map<FileId, int>& openFiles()
{
    static std::map<FileId, int> files;
    return files;
}

std::optional<FileId> fileAt(const QString& path)
{
    struct stat file { };
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    return FileId{file.st_dev, file.st_ino};
}

// Whether a lock of another program lies on the engine's bytes of the file. The look opens a
// descriptor of its own, which must never be one of a file this program's engine has locked.
bool anotherProgramsEngineLockOn(const QString& path)
{
    // Non-blocking: a pipe put under the name must not keep the look waiting.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat file { };
    bool held = false;
    if (::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode)) {
        // A test for a write lock meets every lock of another program, a reader's too.
        struct flock probe { };
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = engineLocksStart;
        probe.l_len = engineLocksLength;
        held = lockFile(descriptor, F_GETLK, probe) == 0 && probe.l_type != F_UNLCK;
    }
    ::close(descriptor);
    return held;
}

} // namespace

DatabaseInUseError::DatabaseInUseError(const QString& path)
    : RuntimeError(err::PermissionDenied, databaseFaultText(DatabaseFault::InUse) + QStringLiteral(": ") + path)
{
}

void failDatabaseInUse(const QString& path) { throw DatabaseInUseError(path); }

bool databaseOpenHere(const QString& path)
{
    const std::optional<FileId> file = fileAt(path);
    return file && openFiles().contains(*file);
}

bool databaseInUse(const QString& path)
{
    if (!fileAt(path))
        return false;
    return databaseOpenHere(path) || anotherProgramsEngineLockOn(path);
}

std::chrono::milliseconds databaseLockWait() { return lockWait(); }

DatabaseLockWaitScope::DatabaseLockWaitScope(std::chrono::milliseconds wait)
    : previous_(std::exchange(lockWait(), wait))
{
}

DatabaseLockWaitScope::~DatabaseLockWaitScope() { lockWait() = previous_; }

OpenDatabaseFile::OpenDatabaseFile(const QString& path)
{
    if (const std::optional<FileId> file = fileAt(path)) {
        file_ = *file;
        known_ = true;
        ++openFiles()[file_];
    }
}

OpenDatabaseFile::~OpenDatabaseFile()
{
    if (!known_)
        return;
    if (auto open = openFiles().find(file_); open != openFiles().end() && --open->second == 0)
        openFiles().erase(open);
}

} // namespace platform::fs
