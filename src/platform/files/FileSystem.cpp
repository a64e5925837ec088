/*
 * Offers file and folder operations that test their preconditions first and raise a numbered
 * run-time error naming the path. The early tests decide the number: a missing file is file not
 * found here, where the system's ENOENT would become path not found. Deleting and copying also
 * refuse a file that another program holds.
 */
#include "platform/files/FileSystem.h"

#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "platform/files/CopySource.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FolderHold.h"
#include "platform/files/ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

} // namespace

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void CreateFolder(const QString& path, mode_t permissions)
{
    // A bare name has an empty parent and skips this test, so mkdir makes it in the working
    // folder.
    if (!GetParentFolderName(path).isEmpty() && !FolderExists(GetParentFolderName(path)))
        failOnFile(err::PathNotFound, path);
    if (::mkdir(nativePath(path).constData(), permissions) != 0)
        failOnSystemError(errno, path);
}

QString GetParentFolderName(const QString& path)
{
    // cleanPath drops a trailing slash first, so "/a/b/" gives "/a" and not "/a/b".
    const QByteArray cleaned = nativePath(QDir::cleanPath(path));
    // A bare name has no parent folder here, where the system reads it in the working folder.
    return cleaned.contains('/') ? QFile::decodeName(folderOf(cleaned)) : QString();
}

qint64 FileSize(const QString& path)
{
    if (!FileExists(path))
        failOnFile(err::FileNotFound, path);
    return QFileInfo(path).size();
}

void DeleteFile(const QString& path)
{
    // The test follows a link but unlink removes the link itself; a link that leads nowhere counts
    // as not found.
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
    // A bare target name has an empty parent, which FolderExists denies, so it ends here as path
    // not found.
    if (!FolderExists(GetParentFolderName(target)))
        failOnFile(err::PathNotFound, target);
    refuseIfHeldElsewhere(target);
    CopySource from(source);
    ReplacementFile copy(target);
    copy.begin();
    from.copyTo(copy);
    copy.commit();
}

} // namespace platform::fs
