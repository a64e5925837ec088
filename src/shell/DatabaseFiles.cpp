#include "shell/DatabaseFiles.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/ErrorTexts.h"
#include "platform/FileSystem.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QStringList>
#include <functional>

using namespace platform;

namespace shell {

namespace {

void requireQuickCheck(Connection& database)
{
    QStringList findings;
    for (Recordset check(QStringLiteral("PRAGMA quick_check"), database); !check.eof(); check.MoveNext())
        findings << toText(check.Fields(0).value());
    if (findings != QStringList{QStringLiteral("ok")})
        throw RuntimeError(err::OpenFailed,
                           databaseFaultText(DatabaseFault::Damaged) + QStringLiteral(": ") + database.path());
}

// Runs a replacement of target. Its journal is set aside first, so that a replacement that is
// refused or fails can give it back to the file it belongs to.
void replacingWithJournal(const QString& target, const std::function<void()>& replace)
{
    const QString journal = journalOf(target);
    if (!fs::FileExists(journal)) {
        replace();
        return;
    }
    const QString aside = journal + QStringLiteral("-stale");
    fs::ReplaceFile(journal, aside);
    try {
        replace();
    } catch (...) {
        QFile::rename(aside, journal);
        throw;
    }
    QFile::remove(aside);
}

} // namespace

QString journalOf(const QString& database) { return database + QStringLiteral("-journal"); }

void copyDatabase(const QString& source, const QString& target)
{
    Connection reader;
    reader.Open(source);
    // The read lock of this transaction keeps writers out of the file until the copy is taken.
    Transaction snapshot(reader);
    requireQuickCheck(reader);
    replacingWithJournal(target, [&] { fs::CopyFile(source, target); });
}

void replaceDatabase(const QString& source, const QString& target)
{
    replacingWithJournal(target, [&] { fs::ReplaceFile(source, target); });
}

void deleteDatabase(const QString& path)
{
    fs::DeleteFile(path);
    if (fs::FileExists(journalOf(path)))
        fs::DeleteFile(journalOf(path));
}

} // namespace shell
