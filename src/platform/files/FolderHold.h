#pragma once

#include "platform/files/FileIdentity.h"

#include <QString>

namespace platform::fs {

// The original platform refused to delete or overwrite a file that another program had open.
// Here a program holds the folder of the files it keeps open; while it does, DeleteFile and
// CopyFile refuse with error 70 to change a file in that folder from any other
// program. A hold belongs to the whole process (all holds of one folder count as one) and ends
// with it, however the process ends. Only one program holds a folder: two that try at the same
// moment may both be refused, never both admitted. Where the folder's file system keeps no
// locks, only the programs of this machine see each other's holds.
//
// A held folder is this user's alone: one that is a link, belongs to another user or that others
// may write is not held, as another user could have put into it what the program would then read,
// write, move or follow; one that others may read or enter is made private to its user. Nor may
// others rename it away and put their own in its place: a folder it lies in that others may write
// must keep their entries apart (the sticky bit), and one of this user's own is made to.
class FolderHold {
public:
    enum class Outcome { Held, HeldByAnother, NotPrivate, ParentOpenToOthers };

    FolderHold() = default;
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // Nothing is held unless the outcome is Held. An earlier hold of this object is released
    // first.
    Outcome hold(const QString& folder);
    void release();

    // The held folder as the system resolves it, with no link on the way; empty while nothing is
    // held.
    const QString& folder() const { return folder_; }
    // Whether that name still leads to the folder that was checked, not to one renamed or put
    // into its place since.
    bool stillHeld() const;

private:
    QString folder_; // canonical; empty while nothing is held
    FileIdentity identity_;
};

// Whether a running program other than this one holds the folder of the file.
bool HeldByAnotherProgram(const QString& file);

} // namespace platform::fs
