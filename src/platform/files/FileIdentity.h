#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// A file as the system knows it, whatever name leads to it: a name replaced or pointed elsewhere
// leads to another identity, a rename keeps it.
namespace platform::fs {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file or folder the path leads to, links followed; none when nothing is
// there. Any other failure raises the system's error naming the path.
std::optional<FileIdentity> identityOf(const QString& path);

} // namespace platform::fs
