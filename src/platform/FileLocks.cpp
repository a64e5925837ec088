/*
 * Sends file lock requests through one replaceable function, fcntl() by default, which a
 * LockFunctionScope swaps for as long as it lives.
 */
#include "platform/FileLocks.h"

#include <cerrno>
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

LockFunctionScope::LockFunctionScope(LockFunction function)
    : previous_(std::exchange(lockFunction(), std::move(function)))
{
}

// Puts back the function the constructor displaced, so nested scopes must end in reverse order.
LockFunctionScope::~LockFunctionScope() { lockFunction() = std::move(previous_); }

} // namespace platform::fs
