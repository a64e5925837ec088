#pragma once

#include "platform/RuntimeError.h"

#include <QString>
#include <chrono>
#include <sys/types.h>
#include <utility>

// A database file in use: this program has it open (the run's working copy, the copy dialog's
// other project, the frame program's databases), or another program's database engine holds one
// of its locks on it. A file in use is never written over, set aside or deleted, and never taken
// for damaged because it cannot be read at the moment.
namespace platform::fs {

// Error 70, with a description that names the file as in use.
class DatabaseInUseError : public RuntimeError {
public:
    explicit DatabaseInUseError(const QString& path);
};

[[noreturn]] void failDatabaseInUse(const QString& path);

// Whether the database file is in use. A file this program has open is in use without a look at
// it: opening and closing another descriptor of it would drop the engine's locks of this program.
// Another program is seen by the engine's locks on the file; where the file system keeps none it
// cannot lock the file either. A missing file, a link that leads nowhere and a file that is no
// regular file are not in use.
bool databaseInUse(const QString& path);

// Whether this program has the database file open through one of its connections.
bool databaseOpenHere(const QString& path);

// How long a look at a whole database file, or a write of one, waits for another program's lock
// before it calls the file in use: long enough for another program's commit, short enough that no
// window seems frozen.
std::chrono::milliseconds databaseLockWait();

// Another wait for the life of the object (tests shorten it).
class DatabaseLockWaitScope {
public:
    explicit DatabaseLockWaitScope(std::chrono::milliseconds wait);
    ~DatabaseLockWaitScope();
    DatabaseLockWaitScope(const DatabaseLockWaitScope&) = delete;
    DatabaseLockWaitScope& operator=(const DatabaseLockWaitScope&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// A database file this program has open, for the life of the object; a connection keeps one.
class OpenDatabaseFile {
public:
    explicit OpenDatabaseFile(const QString& path);
    ~OpenDatabaseFile();
    OpenDatabaseFile(const OpenDatabaseFile&) = delete;
    OpenDatabaseFile& operator=(const OpenDatabaseFile&) = delete;

private:
    std::pair<dev_t, ino_t> file_{};
    bool known_ = false;
};

} // namespace platform::fs
