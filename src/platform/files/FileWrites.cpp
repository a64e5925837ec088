/*
 * Writes blocks to their end and creates new files, handing errors back to the caller.
 */
#include "platform/files/FileWrites.h"

#include <cerrno>
#include <fcntl.h>

namespace platform::fs {

WholeWrite writeWhole(int descriptor, QByteArrayView data, WriteCall write)
{
    WholeWrite done;
    while (done.taken < data.size()) {
        const ssize_t written =
            write(descriptor, data.data() + done.taken, static_cast<size_t>(data.size() - done.taken));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, and a stale 0 there would look like success.
            done.error = written == 0 ? EIO : errno;
            return done;
        }
        done.taken += written;
    }
    return done;
}

int createNewFile(const QByteArray& path, mode_t permissions)
{
    // O_CLOEXEC keeps the descriptor from leaking into programs started by exec.
    return ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
}

} // namespace platform::fs
