#pragma once

#include <QString>

namespace platform::fs {

// A database file that one of this program's windows keeps open beside the working copy (the
// copy dialog's other project). The database engine's locks do not tell this program's own
// connections from each other, so the window says so itself: while its mark lasts, the file is
// in use (DatabaseInUse.h) and nothing replaces, sets aside or deletes it.
class DatabaseUseMark {
public:
    DatabaseUseMark() = default;
    ~DatabaseUseMark();
    DatabaseUseMark(const DatabaseUseMark&) = delete;
    DatabaseUseMark& operator=(const DatabaseUseMark&) = delete;

    // An earlier mark of this object ends first. A file that is not there is not marked.
    void mark(const QString& path);
    void release();

private:
    QString canonical_; // empty while nothing is marked
};

// Whether one of this program's windows marks the file, whatever path leads to it.
bool markedInUse(const QString& path);

} // namespace platform::fs
