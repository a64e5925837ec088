#include "platform/FileSystem.h"

#include "platform/FileLocks.h"
#include "platform/FolderHold.h"
#include "platform/RuntimeError.h"
#include "platform/TemporaryCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

void refuseIfHeldElsewhere(const QString& file)
{
    if (HeldByAnotherProgram(file))
        failOnFile(err::PermissionDenied, file);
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

} // namespace

void failOnFile(int number, const QString& path)
{
    throw RuntimeError(number, errorText(number) + QStringLiteral(": ") + path);
}

void failOnSystemError(int code, const QString& path) { failOnFile(errorNumberOfSystemError(code), path); }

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
        failOnFile(err::PathNotFound, path);
    if (::mkdir(nativePath(path).constData(), 0777) != 0)
        failOnSystemError(errno, path);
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
        failOnFile(err::FileNotFound, path);
    return QFileInfo(path).size();
}

void DeleteFile(const QString& path)
{
    if (!FileExists(path))
        failOnFile(err::FileNotFound, path);
    refuseIfHeldElsewhere(path);
    if (::unlink(nativePath(path).constData()) != 0)
        failOnSystemError(errno, path);
}

void CopyFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        failOnFile(err::FileNotFound, source);
    if (!FolderExists(GetParentFolderName(target)))
        failOnFile(err::PathNotFound, target);
    refuseIfHeldElsewhere(target);
    const int in = ::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        failOnFile(err::PermissionDenied, source);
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
    failOnSystemError(error, target);
}

void ReplaceFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        failOnFile(err::FileNotFound, source);
    refuseIfHeldElsewhere(target);
    if (std::rename(nativePath(source).constData(), nativePath(target).constData()) != 0)
        failOnSystemError(errno, target);
}

} // namespace platform::fs
