/*
 * Turns failed file operations into thrown RuntimeErrors whose text ends in the path; system error
 * codes go through one table, so a code gets the same number whichever function raises it.
 */
#include "platform/files/FileErrors.h"

#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"

#include <cerrno>

namespace platform::fs {

void failOnFile(int number, const QString& path)
{
    throw RuntimeError(number, errorText(number) + QStringLiteral(": ") + path);
}

void failOnSystemError(int code, const QString& path) { failOnFile(errorNumberOfSystemError(code), path); }

// The number stays that of the system error; only the text tells a mixed file from an ordinary
// failure.
void failLeavingMixedFile(int code, const QString& path)
{
    const int number = errorNumberOfSystemError(code);
    throw RuntimeError(number,
                       errorText(number) + QStringLiteral("; ") + mixedFileText() + QStringLiteral(": ") + path);
}

void failDamagedDatabase(const QString& path)
{
    throw RuntimeError(err::OpenFailed, databaseFaultText(DatabaseFault::Damaged) + QStringLiteral(": ") + path);
}

void failNotAFile(const QString& path)
{
    throw RuntimeError(err::PathFileAccess, notAFileText() + QStringLiteral(": ") + path);
}

int errorNumberOfSystemError(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further, as on a full disk
        return err::DiskFull;
    case ENAMETOOLONG:
        return err::BadFileName;
    // A missing name is path not found here, so a caller that wants err::FileNotFound must test
    // for the file itself and call failOnFile.
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return err::PathNotFound;
    default:
        return err::PermissionDenied;
    }
}

} // namespace platform::fs
