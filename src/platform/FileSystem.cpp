#include "platform/FileSystem.h"

#include "platform/FileLocks.h"
#include "platform/ProductNames.h"
#include "platform/RuntimeError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

[[noreturn]] void fail(int number, const QString& path)
{
    throw RuntimeError(number, errorText(number) + QStringLiteral(": ") + path);
}

[[noreturn]] void failWithSystemError(int code, const QString& path) { fail(errorNumberOfSystemError(code), path); }

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// A folder is held by a shared open-file-description lock on it: the kernel drops it when the
// process ends, and a test with another description sees every holder but the asker. Where the
// folder's file system keeps no locks, the lock lies on a stand-in for the folder in this
// machine's temporary folder: programs on this machine still see each other there, programs on
// other machines cannot be seen.
struct HeldFolder {
    int descriptor; // -1: nothing could be locked, the hold is this process's alone
    int holders;
};

QHash<QString, HeldFolder>& heldFolders()
{
    static QHash<QString, HeldFolder> folders;
    return folders;
}

int openFolder(const QString& folder)
{
    return ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

QByteArray standInOf(const QString& canonicalFolder)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return nativePath(QDir::tempPath() + u'/' + product::productName.toLower() + QStringLiteral("-hold-")
                      + QString::fromLatin1(hash));
}

int openStandIn(const QString& canonicalFolder)
{
    const QByteArray path = standInOf(canonicalFolder);
    // Another user's stand-in in a shared temporary folder may refuse to be opened for creation.
    if (const int descriptor = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666); descriptor >= 0)
        return descriptor;
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC);
}

bool lockShared(int descriptor)
{
    struct flock shared { };
    shared.l_type = F_RDLCK;
    shared.l_whence = SEEK_SET;
    return lockFile(descriptor, F_OFD_SETLK, shared) == 0;
}

enum class Lock { None, Held, Unknown };

// Whether a lock of another open file description than this one lies on the file; Unknown where
// the file system keeps no locks.
Lock otherLockOn(int descriptor)
{
    struct flock probe { };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (lockFile(descriptor, F_OFD_GETLK, probe) != 0)
        return Lock::Unknown;
    return probe.l_type == F_UNLCK ? Lock::None : Lock::Held;
}

Lock otherLockOnFile(const QByteArray& path, int flags)
{
    const int descriptor = ::open(path.constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? Lock::None : Lock::Unknown;
    const Lock lock = otherLockOn(descriptor);
    ::close(descriptor);
    return lock;
}

void refuseIfHeldElsewhere(const QString& file)
{
    if (HeldByAnotherProgram(file))
        fail(err::PermissionDenied, file);
}

// Writes all of a block, going on after interrupted or partial writes; false with errno set.
bool writeAll(int descriptor, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool lockForWriting(int descriptor)
{
    struct flock exclusive { };
    exclusive.l_type = F_WRLCK;
    exclusive.l_whence = SEEK_SET;
    return lockFile(descriptor, F_OFD_SETLK, exclusive) == 0;
}

QString copySuffix() { return QStringLiteral(".copy-"); }

// Copies the open source into a new file, locked while it is written so that no cleanup takes it
// for a killed copy's leftover; the system's error code on failure, 0 on success. Where the file
// system keeps no locks it is written unlocked, and the cleanup goes by its name alone.
int copyContents(int in, const QByteArray& temporary, mode_t mode)
{
    const int out = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0)
        return errno;
    if (!lockForWriting(out) && !locksRefused(errno)) {
        const int error = errno;
        ::close(out);
        return error;
    }
    char block[1 << 16];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || (got > 0 && !writeAll(out, block, got))) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
    }
    // A full disk may show only when the data reaches it.
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    return error;
}

// The writer a temporary copy's name gives: the machine (none in the names of older versions,
// "<file>.copy-<pid>") and the process id.
struct CopyWriter {
    std::optional<QString> machine;
    pid_t process = 0;
};

std::optional<CopyWriter> writerOf(const QString& nameAfterSuffix)
{
    const qsizetype dash = nameAfterSuffix.lastIndexOf(u'-');
    const QString digits = nameAfterSuffix.mid(dash + 1);
    const bool onlyDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    bool isNumber = false;
    const pid_t process = onlyDigits ? digits.toInt(&isNumber) : 0;
    if (!isNumber || process <= 0)
        return std::nullopt;
    if (dash < 0)
        return CopyWriter{std::nullopt, process};
    return CopyWriter{nameAfterSuffix.left(dash), process};
}

bool processRuns(pid_t process)
{
    // EPERM: it runs as another user.
    return ::kill(process, 0) == 0 || errno == EPERM;
}

// Whether the program that wrote a temporary copy is gone, so that the copy is a leftover. A copy
// of another machine stays: its writer's lock may not reach this machine and its process id means
// nothing here. On this machine the writer's lock tells where the file system keeps locks (a
// process that took the writer's id since is no writer), its process id where it keeps none. A
// copy whose name gives no machine is a leftover only when both tell so.
bool writerIsGone(const QString& copy, const CopyWriter& writer)
{
    if (writer.machine && *writer.machine != machineName())
        return false;
    const Lock lock = otherLockOnFile(nativePath(copy), O_RDONLY);
    if (lock == Lock::Held)
        return false;
    if (!writer.machine)
        return lock == Lock::None && !processRuns(writer.process);
    return lock == Lock::None || !processRuns(writer.process);
}

} // namespace

int errorNumberOfSystemError(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return err::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return err::PathNotFound;
    default:
        return err::PermissionDenied;
    }
}

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void CreateFolder(const QString& path)
{
    if (!GetParentFolderName(path).isEmpty() && !FolderExists(GetParentFolderName(path)))
        fail(err::PathNotFound, path);
    if (::mkdir(nativePath(path).constData(), 0777) != 0)
        failWithSystemError(errno, path);
}

QString GetParentFolderName(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    const qsizetype slash = cleaned.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : cleaned.left(slash);
}

qint64 FileSize(const QString& path)
{
    if (!FileExists(path))
        fail(err::FileNotFound, path);
    return QFileInfo(path).size();
}

void DeleteFile(const QString& path)
{
    if (!FileExists(path))
        fail(err::FileNotFound, path);
    refuseIfHeldElsewhere(path);
    if (::unlink(nativePath(path).constData()) != 0)
        failWithSystemError(errno, path);
}

void CopyFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        fail(err::FileNotFound, source);
    if (!FolderExists(GetParentFolderName(target)))
        fail(err::PathNotFound, target);
    refuseIfHeldElsewhere(target);
    const int in = ::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        fail(err::PermissionDenied, source);
    // A replaced file keeps its permissions; a new one gets the usual ones.
    struct stat existing { };
    const bool replacing = ::stat(nativePath(target).constData(), &existing) == 0;
    const QByteArray temporary = nativePath(temporaryCopyName(target, machineName(), ::getpid()));
    ::unlink(temporary.constData());
    int error = copyContents(in, temporary, 0666);
    ::close(in);
    if (error == 0 && (!replacing || ::chmod(temporary.constData(), existing.st_mode & 07777) == 0)
        && std::rename(temporary.constData(), nativePath(target).constData()) == 0)
        return;
    if (error == 0)
        error = errno;
    ::unlink(temporary.constData());
    failWithSystemError(error, target);
}

void ReplaceFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        fail(err::FileNotFound, source);
    refuseIfHeldElsewhere(target);
    if (std::rename(nativePath(source).constData(), nativePath(target).constData()) != 0)
        failWithSystemError(errno, target);
}

QString machineName()
{
    static const QString name = [] {
        QString machine = QSysInfo::machineHostName();
        // Only what a file name can carry, without the separator of the process id.
        for (QChar& c : machine) {
            if (!c.isLetterOrNumber() && c != u'.' && c != u'_')
                c = u'_';
        }
        return machine;
    }();
    return name;
}

QString temporaryCopyName(const QString& target, const QString& machine, qint64 process)
{
    return target + copySuffix() + machine + u'-' + QString::number(process);
}

void DeleteAbandonedCopies(const QString& target)
{
    const QFileInfo file(target);
    const QString prefix = file.fileName() + copySuffix();
    for (const QFileInfo& copy : file.dir().entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden)) {
        const std::optional<CopyWriter> writer = writerOf(copy.fileName().mid(prefix.size()));
        if (writer && writerIsGone(copy.filePath(), *writer))
            ::unlink(nativePath(copy.filePath()).constData());
    }
}

FolderHold::~FolderHold() { release(); }

bool FolderHold::hold(const QString& folder)
{
    release();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        fail(err::PathNotFound, folder);
    auto& folders = heldFolders();
    if (auto held = folders.find(canonical); held != folders.end()) {
        ++held->holders;
        folder_ = canonical;
        return true;
    }
    int descriptor = openFolder(canonical);
    if (descriptor < 0)
        failWithSystemError(errno, folder);
    if (!lockShared(descriptor)) {
        const int error = errno;
        ::close(descriptor);
        if (!locksRefused(error))
            failWithSystemError(error, folder);
        // Without a stand-in either the program runs as before holds existed.
        descriptor = openStandIn(canonical);
        if (descriptor >= 0 && !lockShared(descriptor)) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    // Looked for after this program's own lock is taken: of two programs that start together at
    // least the second sees the first.
    if (descriptor >= 0 && otherLockOn(descriptor) == Lock::Held) {
        ::close(descriptor);
        return false;
    }
    folders.insert(canonical, {descriptor, 1});
    folder_ = canonical;
    return true;
}

void FolderHold::release()
{
    if (folder_.isEmpty())
        return;
    auto& folders = heldFolders();
    if (auto held = folders.find(folder_); held != folders.end() && --held->holders == 0) {
        if (held->descriptor >= 0)
            ::close(held->descriptor);
        folders.erase(held);
    }
    folder_.clear();
}

bool HeldByAnotherProgram(const QString& file)
{
    const QString folder = QFileInfo(GetParentFolderName(file)).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // The process's own holds share one description, which never conflicts with itself.
    if (const auto held = heldFolders().constFind(folder); held != heldFolders().constEnd())
        return held->descriptor >= 0 && otherLockOn(held->descriptor) == Lock::Held;
    Lock lock = otherLockOnFile(nativePath(folder), O_RDONLY | O_DIRECTORY);
    if (lock == Lock::Unknown)
        lock = otherLockOnFile(standInOf(folder), O_RDONLY);
    return lock == Lock::Held;
}

} // namespace platform::fs
