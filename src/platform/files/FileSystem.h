#pragma once

#include <QString>
#include <sys/types.h>

// The file operations the program uses. Failures are run-time errors with the platform's
// numbers (FileErrors.h). DeleteFile and CopyFile refuse with error 70 a file in a folder that
// another program holds (FolderHold.h).
namespace platform::fs {

bool FolderExists(const QString& path);
bool FileExists(const QString& path); // a regular file, not a folder
// Makes the folder with the permissions given (less what the user's file-creation mask takes).
void CreateFolder(const QString& path, mode_t permissions = 0777);
QString GetParentFolderName(const QString& path);
qint64 FileSize(const QString& path);
void DeleteFile(const QString& path);
// Copies a regular file as a file written in place of another (ReplacementFile.h): the target
// is written whole or not at all, a link to it stays a link. A source that is no regular file is
// refused, never opened in a way that waits.
void CopyFile(const QString& source, const QString& target);

} // namespace platform::fs
