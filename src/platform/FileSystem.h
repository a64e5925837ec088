#pragma once

#include <QString>

// The file operations the program uses. Failures are run-time errors with the platform's
// numbers (53 file not found, 76 path not found, 70 permission denied).
namespace platform::fs {

bool FolderExists(const QString& path);
bool FileExists(const QString& path);      // a regular file, not a folder
void CreateFolder(const QString& path);
QString GetParentFolderName(const QString& path);
qint64 FileSize(const QString& path);
void DeleteFile(const QString& path);
// Copies through a temporary file in the target's folder renamed into place, so the target is
// never left half-written.
void CopyFile(const QString& source, const QString& target);
// Moves a file over another in one step.
void ReplaceFile(const QString& source, const QString& target);

} // namespace platform::fs
