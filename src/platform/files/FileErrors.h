#pragma once

#include <QString>

// The run-time errors of failed file operations, with the platform's numbers (52 bad file name,
// 53 file not found, 61 disk full, 70 permission denied, 76 path not found), each naming the file.
namespace platform::fs {

// The run-time error number of a failed system call's error code, for an operation that writes.
int errorNumberOfSystemError(int code);
// Raise the run-time error of a failed operation on the path: the number's text and the path.
[[noreturn]] void failOnFile(int number, const QString& path);
[[noreturn]] void failOnSystemError(int code, const QString& path);
// The error of a failed write into a file whose old bytes could not be put back either: the
// number's text, that the file holds new and old bytes, and the path.
[[noreturn]] void failLeavingMixedFile(int code, const QString& path);
// err::OpenFailed for a file that is no sound database, worded as the refusal to open one is.
[[noreturn]] void failDamagedDatabase(const QString& path);
// Error 75 for a path that names a folder, a pipe, a device or a link where a file must be.
[[noreturn]] void failNotAFile(const QString& path);

} // namespace platform::fs
