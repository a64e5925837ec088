/*
 * Tests files for record locks through one replaceable function, held as static state that the
 * probes and the scope object share.
 */
#include "platform/files/FileLocks.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform::fs {

namespace {

LockFunction& lockFunction()
{
    static LockFunction function = [](int descriptor, int command, struct flock& lock) {
        return ::fcntl(descriptor, command, &lock);
    };
    return function;
}

} // namespace

int lockFile(int descriptor, int command, struct flock& lock) { return lockFunction()(descriptor, command, lock); }

bool locksRefused(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

Lock otherLockOn(int descriptor)
{
    struct flock probe { };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    // The call answers in probe itself: l_type becomes F_UNLCK when no lock conflicts, and
    // otherwise describes one in the way.
    if (lockFile(descriptor, F_OFD_GETLK, probe) != 0)
        return Lock::Unknown;
    return probe.l_type == F_UNLCK ? Lock::None : Lock::Held;
}

// Closing the descriptor drops this process's classic fcntl locks on the same file, so the path
// must not be one on which the program holds such locks.
Lock otherLockOnFile(const QByteArray& path, int flags)
{
    const int descriptor = ::open(path.constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? Lock::None : Lock::Unknown;
    const Lock lock = otherLockOn(descriptor);
    ::close(descriptor);
    return lock;
}

LockFunctionScope::LockFunctionScope(LockFunction function)
    : previous_(std::exchange(lockFunction(), std::move(function)))
{
}

LockFunctionScope::~LockFunctionScope() { lockFunction() = std::move(previous_); }

} // namespace platform::fs
