#pragma once

#include <QString>

// The file operations the program uses. Failures are run-time errors with the platform's
// numbers (53 file not found, 61 disk full, 70 permission denied, 76 path not found).
// DeleteFile, CopyFile and ReplaceFile refuse with error 70 a file in a folder that another
// program holds (FolderHold.h).
namespace platform::fs {

// The file a chain of symbolic links leads to, which need not exist; the path itself when it is
// no link.
QString resolvedFile(const QString& path);
bool FolderExists(const QString& path);
bool FileExists(const QString& path); // a regular file, not a folder
void CreateFolder(const QString& path);
QString GetParentFolderName(const QString& path);
qint64 FileSize(const QString& path);
void DeleteFile(const QString& path);
// Copies as a file written in place of another (ReplacementFile.h): the target is written whole
// or not at all, a link to it stays a link.
void CopyFile(const QString& source, const QString& target);
// Moves a file over another in one step, once it is on the disk. A link to the target stays a
// link; the target keeps its permissions. A target of another owner or with other hard links is
// written by CopyFile, and the source deleted, as a move would change or cut it.
void ReplaceFile(const QString& source, const QString& target);

// The run-time error number of a failed system call's error code, for an operation that writes.
int errorNumberOfSystemError(int code);
// Raise the run-time error of a failed operation on the path: the number's text and the path.
[[noreturn]] void failOnFile(int number, const QString& path);
[[noreturn]] void failOnSystemError(int code, const QString& path);

} // namespace platform::fs
