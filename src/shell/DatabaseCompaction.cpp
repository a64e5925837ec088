#include "shell/DatabaseCompaction.h"

#include "platform/Connection.h"
#include "platform/FileSystem.h"
#include "platform/Value.h"

namespace shell {

QString compactionTempPath(const QString& workingCopy)
{
    const qsizetype suffix = workingCopy.indexOf(QLatin1String(".mdb"), 0, Qt::CaseInsensitive);
    return (suffix < 0 ? workingCopy : workingCopy.left(suffix)) + QStringLiteral("TEMP.mdb");
}

void compactDatabase(const QString& source, const QString& target)
{
    platform::Connection database;
    database.Open(source);
    try {
        database.Execute(QStringLiteral("VACUUM INTO ?"), {platform::Value::fromText(target)});
    } catch (...) {
        if (platform::fs::FileExists(target))
            platform::fs::DeleteFile(target);
        throw;
    }
}

} // namespace shell
