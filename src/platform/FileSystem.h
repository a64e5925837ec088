#pragma once

#include <QString>

// The file operations the program uses. Failures are run-time errors with the platform's
// numbers (53 file not found, 61 disk full, 70 permission denied, 76 path not found).
// DeleteFile, CopyFile and ReplaceFile refuse with error 70 a file in a folder that another
// program holds (FolderHold.h).
namespace platform::fs {

bool FolderExists(const QString& path);
bool FileExists(const QString& path); // a regular file, not a folder
void CreateFolder(const QString& path);
QString GetParentFolderName(const QString& path);
qint64 FileSize(const QString& path);
void DeleteFile(const QString& path);
// Copies through a temporary file in the target's folder renamed into place, so the target is
// never left half-written. The temporary file is temporaryCopyName(target, machineName(),
// process id) (TemporaryCopies.h), locked while it is written where the file system keeps locks.
void CopyFile(const QString& source, const QString& target);
// Moves a file over another in one step.
void ReplaceFile(const QString& source, const QString& target);

// The run-time error number of a failed system call's error code, for an operation that writes.
int errorNumberOfSystemError(int code);
// Raise the run-time error of a failed operation on the path: the number's text and the path.
[[noreturn]] void failOnFile(int number, const QString& path);
[[noreturn]] void failOnSystemError(int code, const QString& path);

} // namespace platform::fs
