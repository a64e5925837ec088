/*
 * Carries out file operations with Qt and POSIX calls and raises failures as run-time errors that
 * name the path. Codes of failed system calls are mapped by errorNumberOfSystemError(); other
 * failures name their number directly. Deleting, copying and replacing first check that the file
 * to work on exists, then whether another program holds the target. ReplaceFile() moves by rename
 * where it can and otherwise combines CopyFile() and DeleteFile().
 */
#include "platform/FileSystem.h"

#include "platform/ErrorTexts.h"
#include "platform/FolderHold.h"
#include "platform/ReplacementFile.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

constexpr int mostLinksFollowed = 40; // as the system follows them

// A bare name lies in ".", and "/x" in "/", where cutting at the slash would leave an empty path.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void refuseIfHeldElsewhere(const QString& file)
{
    if (HeldByAnotherProgram(file))
        failOnFile(err::PermissionDenied, file);
}

// Whether a file moved over the target would take another's place than a new file written into
// it would: the target belongs to another owner or has other hard links, which a rename would
// leave with the old bytes.
bool movingCutsTheFile(const struct stat& target) { return target.st_nlink > 1 || target.st_uid != ::geteuid(); }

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
    case EFBIG: // the file may grow no further, as on a full disk
        return err::DiskFull;
    case ENAMETOOLONG:
        return err::BadFileName;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return err::PathNotFound;
    default:
        return err::PermissionDenied;
    }
}

QString resolvedFile(const QString& path)
{
    QByteArray file = nativePath(path);
    for (int followed = 0; followed < mostLinksFollowed; ++followed) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(file.constData(), target, sizeof target);
        // EINVAL means the path is no link and ENOENT that nothing is there yet; either way the
        // chain ends here. Other errors are raised with the path the caller gave.
        if (size < 0 && (errno == EINVAL || errno == ENOENT))
            return QFile::decodeName(file);
        if (size < 0)
            failOnSystemError(errno, path);
        // readlink() cuts a long target without an error, so a completely filled buffer may hold
        // only part of it and is refused.
        if (size == static_cast<ssize_t>(sizeof target))
            failOnSystemError(ENAMETOOLONG, path);
        const QByteArray next(target, size);
        // A relative target counts from the link's own folder: the link /a/b to c/d leads to
        // /a/c/d.
        file = next.startsWith('/') ? next : folderOf(file) + '/' + next;
    }
    // Links that form a ring end here, as error 76.
    failOnSystemError(ELOOP, path);
}

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void CreateFolder(const QString& path)
{
    // A name without a folder part has an empty parent and skips this check; mkdir() then works in
    // the current folder.
    if (!GetParentFolderName(path).isEmpty() && !FolderExists(GetParentFolderName(path)))
        failOnFile(err::PathNotFound, path);
    if (::mkdir(nativePath(path).constData(), 0777) != 0)
        failOnSystemError(errno, path);
}

QString GetParentFolderName(const QString& path)
{
    // Cleaning drops a trailing slash first, so "/a/b/" gives "/a" and not "/a/b".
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
    // For a link to a file this removes the link and leaves the file it leads to.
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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        failOnFile(err::PermissionDenied, source);
    ReplacementFile copy(target);
    copy.begin();
    char block[1 << 16];
    // read() gives 0 at the end and a negative number on failure, so the loop must also enter on a
    // failure to raise it. That leaves before commit(), and the target keeps its old content.
    for (qint64 got = 0; (got = in.read(block, sizeof block)) != 0;) {
        if (got < 0)
            failOnFile(err::PermissionDenied, source);
        copy.write(block, got);
    }
    copy.commit();
}

void ReplaceFile(const QString& source, const QString& target)
{
    if (!FileExists(source))
        failOnFile(err::FileNotFound, source);
    refuseIfHeldElsewhere(target);
    // The rename must act on the file behind the links, as rename() would otherwise replace the
    // link itself.
    const QByteArray file = nativePath(resolvedFile(target));
    struct stat existing { };
    if (::stat(file.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            throw RuntimeError(err::PathFileAccess, notAFileText() + QStringLiteral(": ") + target);
        // The source is deleted only after the copy has succeeded, so a failed copy loses nothing.
        if (movingCutsTheFile(existing)) {
            CopyFile(source, QFile::decodeName(file));
            DeleteFile(source);
            return;
        }
        // The file keeps who may read and write it.
        if (::chmod(nativePath(source).constData(), existing.st_mode & 07777) != 0)
            failOnSystemError(errno, target);
    }
    // What takes the file's place is on the disk before it does.
    if (const int moved = ::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC); moved >= 0) {
        const bool synced = ::fsync(moved) == 0;
        // Kept at once, since close() may overwrite errno.
        const int error = errno;
        ::close(moved);
        if (!synced)
            failOnSystemError(error, target);
    }
    // rename() cannot cross file systems: it fails with EXDEV, which the mapping's default turns
    // into error 70.
    if (std::rename(nativePath(source).constData(), file.constData()) != 0)
        failOnSystemError(errno, target);
}

} // namespace platform::fs
