/*
 * Compacts by letting the SQLite engine write a fresh copy into a second file, so the source is
 * only read and a failure costs no more than the copy.
 */
#include "shell/DatabaseCompaction.h"

#include "platform/Connection.h"
#include "platform/Value.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/FileSystem.h"

namespace shell {

QString compactionTempPath(const QString& workingCopy)
{
    // The first match counts: "a.mdb.mdb" becomes "aTEMP.mdb", and a path without the suffix, such
    // as "data", becomes "dataTEMP.mdb".
    const qsizetype suffix = workingCopy.indexOf(QLatin1String(".mdb"), 0, Qt::CaseInsensitive);
    return (suffix < 0 ? workingCopy : workingCopy.left(suffix)) + QStringLiteral("TEMP.mdb");
}

void compactDatabase(const QString& source, const QString& target)
{
    platform::Connection database;
    database.Open(source, {.followLinks = false, .lockWait = platform::fs::databaseLockWait()});
    try {
        database.Execute(QStringLiteral("VACUUM INTO ?"), {platform::Value::fromText(target)});
    } catch (...) {
        const bool lockInTheWay = database.refusedForALock();
        // A statement that fails midway can leave a partly written file.
        if (platform::fs::FileExists(target))
            platform::fs::DeleteFile(target);
        // Another program's lock that outlasts the wait is the file in use, not a failed statement.
        if (lockInTheWay)
            platform::fs::failDatabaseInUse(source);
        throw;
    }
}

} // namespace shell
