/*
 * Reduces a path to the device and inode that stat reports for it.
 */
#include "platform/files/FileIdentity.h"

#include "platform/files/FileErrors.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace platform::fs {

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat entry { };
    if (::stat(QFile::encodeName(path).constData(), &entry) == 0)
        return FileIdentity{entry.st_dev, entry.st_ino};
    // ENOTDIR means an earlier part of the path is no folder, so nothing can lie there.
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    failOnSystemError(errno, path);
}

} // namespace platform::fs
