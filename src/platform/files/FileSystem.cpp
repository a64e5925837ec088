#include "platform/files/FileSystem.h"

#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FolderHold.h"
#include "platform/files/ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// The source of a copy, open for reading; a pipe or a device under its name is refused before
// anything waits on it.
int openRegularSource(const QString& source)
{
    const int descriptor = ::open(nativePath(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        failOnSystemError(errno, source);
    struct stat file { };
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        failNotAFile(source);
    }
    return descriptor;
}

} // namespace

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void CreateFolder(const QString& path, mode_t permissions)
{
    if (!GetParentFolderName(path).isEmpty() && !FolderExists(GetParentFolderName(path)))
        failOnFile(err::PathNotFound, path);
    if (::mkdir(nativePath(path).constData(), permissions) != 0)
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
    QFile in;
    if (!in.open(openRegularSource(source), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        failOnFile(err::PermissionDenied, source);
    ReplacementFile copy(target);
    copy.begin();
    char block[1 << 16];
    for (qint64 got = 0; (got = in.read(block, sizeof block)) != 0;) {
        if (got < 0)
            failOnFile(err::PermissionDenied, source);
        copy.write(block, got);
    }
    copy.commit();
}

} // namespace platform::fs
