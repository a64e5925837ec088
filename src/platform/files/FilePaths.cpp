/*
 * Works on paths in the system's byte encoding, cutting off the folder part and following a chain
 * of links one readlink at a time.
 */
#include "platform/files/FilePaths.h"

#include "platform/files/FileErrors.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace platform::fs {

namespace {

constexpr int mostLinksFollowed = 40; // as the system follows them

} // namespace

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    // A slash at 0 needs its own case, since left(0) would make the folder of "/a.db" empty.
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void syncFolderOf(const QByteArray& file)
{
    if (const int folder = ::open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

QString resolvedFile(const QString& path)
{
    QByteArray file = QFile::encodeName(path);
    for (int followed = 0; followed < mostLinksFollowed; ++followed) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(file.constData(), target, sizeof target);
        // EINVAL means the name is no link and ENOENT that nothing is there; both end the chain.
        if (size < 0 && (errno == EINVAL || errno == ENOENT))
            return QFile::decodeName(file);
        if (size < 0)
            failOnSystemError(errno, path);
        // readlink cuts a long target without an error, so a full buffer may hold only part of it.
        if (size == static_cast<ssize_t>(sizeof target))
            failOnSystemError(ENAMETOOLONG, path);
        const QByteArray next(target, size);
        // A relative target counts from the link's own folder: /a/x pointing to b/y becomes
        // /a/b/y.
        file = next.startsWith('/') ? next : folderOf(file) + '/' + next;
    }
    failOnSystemError(ELOOP, path);
}

} // namespace platform::fs
