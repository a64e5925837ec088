#pragma once

#include <QByteArray>
#include <fcntl.h>
#include <functional>

// The system's record locks on files (fcntl with F_OFD_SETLK and F_OFD_GETLK) go through one
// function, so that a test can stand in a file system that refuses them.
namespace platform::fs {

using LockFunction = std::function<int(int descriptor, int command, struct flock& lock)>;

// The lock function in place: 0, or -1 with errno set.
int lockFile(int descriptor, int command, struct flock& lock);

// Whether a failed lock call says that the file system keeps no locks (an NFS share without its
// lock daemon, some FUSE and SMB mounts), not that another program holds one.
bool locksRefused(int error);

enum class Lock { None, Held, Unknown };

// Whether a lock of another open file description than this one lies on the open file; Unknown
// where the file system keeps no locks.
Lock otherLockOn(int descriptor);
// The same for the file at the path, opened with the flags; None when there is no such file.
Lock otherLockOnFile(const QByteArray& path, int flags);

// Puts another lock function in place for the life of the object.
class LockFunctionScope {
public:
    explicit LockFunctionScope(LockFunction function);
    ~LockFunctionScope();
    LockFunctionScope(const LockFunctionScope&) = delete;
    LockFunctionScope& operator=(const LockFunctionScope&) = delete;

private:
    LockFunction previous_;
};

} // namespace platform::fs
