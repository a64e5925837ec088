#pragma once

#include <QString>

// The file operations the program uses. Failures are run-time errors with the platform's
// numbers (53 file not found, 61 disk full, 70 permission denied, 76 path not found).
namespace platform::fs {

bool FolderExists(const QString& path);
bool FileExists(const QString& path); // a regular file, not a folder
void CreateFolder(const QString& path);
QString GetParentFolderName(const QString& path);
qint64 FileSize(const QString& path);
void DeleteFile(const QString& path);
// Copies through a temporary file in the target's folder renamed into place, so the target is
// never left half-written. The temporary file is temporaryCopyName(target, machineName(),
// process id), locked while it is written where the file system keeps locks.
void CopyFile(const QString& source, const QString& target);
// This machine's name as the names of temporary copies carry it.
QString machineName();
// "<target>.copy-<machine>-<process id>".
QString temporaryCopyName(const QString& target, const QString& machine, qint64 process);
// Deletes the temporary files of copies to target that a killed program of this machine left:
// where the file system keeps locks, each that no one holds locked; where it keeps none, each
// whose process no longer runs. A copy of another machine stays, as its writer cannot be seen
// from here; so does one of an older version, named "<target>.copy-<process id>", unless no lock
// lies on it and its process no longer runs. A file that cannot be deleted stays too, as it
// harms nothing.
void DeleteAbandonedCopies(const QString& target);
// Moves a file over another in one step.
void ReplaceFile(const QString& source, const QString& target);

// The run-time error number of a failed system call's error code, for an operation that writes.
int errorNumberOfSystemError(int code);

// The original platform refused to delete or overwrite a file that another program had open.
// Here a program holds the folder of the files it keeps open; while it does, DeleteFile,
// CopyFile and ReplaceFile refuse with error 70 to change a file in that folder from any other
// program. A hold belongs to the whole process (all holds of one folder count as one) and ends
// with it, however the process ends. Only one program holds a folder: two that try at the same
// moment may both be refused, never both admitted. Where the folder's file system keeps no
// locks, only the programs of this machine see each other's holds.
class FolderHold {
public:
    FolderHold() = default;
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // False, and nothing held, when another program holds the folder. An earlier hold of this
    // object is released first.
    bool hold(const QString& folder);
    void release();

private:
    QString folder_; // canonical; empty while nothing is held
};

// Whether a running program other than this one holds the folder of the file.
bool HeldByAnotherProgram(const QString& file);

} // namespace platform::fs
