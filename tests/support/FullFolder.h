#pragma once

#include "support/RefusedLocks.h"

#include <QString>
#include <cerrno>

// A folder on a full disk, as the program's copies meet it: while the object lives, a copy into
// the folder or beneath it fails with ENOSPC before its first byte is written. A copy locks its
// new file before it writes into it, so the lock call stands in for the first write.
class FullFolder {
public:
    explicit FullFolder(const QString& folder) : refused_(folder, ENOSPC) { }

private:
    RefusedLocks refused_;
};
