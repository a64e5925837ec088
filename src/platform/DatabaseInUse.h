#pragma once

#include <QString>
#include <sys/types.h>
#include <utility>

// A database file in use: another program's database engine holds one of its locks on it (the
// program reads or writes the file), or one of this program's windows marks it
// (DatabaseUseMark.h). A file in use is never replaced, set aside or deleted, and never taken
// for damaged because it cannot be read at the moment.
namespace platform::fs {

// Whether the database file is in use. Where the file system keeps no locks only the marks are
// seen: the engine cannot lock the file there either. A missing file is not in use. This
// program's own connections are not seen; none may be reading or writing the file meanwhile.
bool databaseInUse(const QString& path);

// Error 70, with a description that names the file as in use.
[[noreturn]] void failDatabaseInUse(const QString& path);

// Keeps every other program's database engine from writing a database file while this program
// replaces, sets aside or deletes it: a write of another program ended before the hold or begins
// after it, on the file then there. Readers may come and go. Taking the hold refuses a file in
// use with error 70. A missing file is not held, nor one on a file system that keeps no locks.
// Holds of one file nest. While one lasts this program writes the file through no connection:
// the engine's lock for it would meet the hold.
class DatabaseHold {
public:
    explicit DatabaseHold(const QString& path);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

private:
    std::pair<dev_t, ino_t> file_{};
    bool held_ = false;
};

} // namespace platform::fs
