#include "platform/files/CopySource.h"

#include "platform/RuntimeError.h"
#include "platform/files/FileErrors.h"

#include <QIODevice>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// The source open for reading; a pipe or a device under its name is refused before anything
// waits on it.
int openRegularFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        failOnSystemError(errno, path);
    struct stat file { };
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        failNotAFile(path);
    }
    return descriptor;
}

} // namespace

CopySource::CopySource(const QString& path) : path_(path)
{
    if (!file_.open(openRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        failOnFile(err::PermissionDenied, path);
}

void CopySource::copyTo(QIODevice& target)
{
    char block[1 << 16];
    for (qint64 got = 0; (got = file_.read(block, sizeof block)) != 0;) {
        if (got < 0)
            failOnFile(err::PermissionDenied, path_);
        target.write(block, got);
    }
}

} // namespace platform::fs
