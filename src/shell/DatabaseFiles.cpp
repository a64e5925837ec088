#include "shell/DatabaseFiles.h"

#include "platform/Connection.h"
#include "platform/ErrorTexts.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/SoundDatabase.h"
#include "platform/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

using namespace platform;

namespace shell {

namespace {

void requireQuickCheck(Connection& database)
{
    if (!damageFound(database).isEmpty())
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

void setDatabaseAside(const QString& path, const QDateTime& when)
{
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("_defekt_")
                                             + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString suffix = u'.' + file.suffix();
    QString aside = stem + suffix;
    for (int another = 2; QFileInfo::exists(aside) || QFileInfo::exists(journalOf(aside)); ++another)
        aside = stem + u'_' + QString::number(another) + suffix;
    fs::ReplaceFile(path, aside);
    if (fs::FileExists(journalOf(path)))
        fs::ReplaceFile(journalOf(path), journalOf(aside));
}

void deleteDatabase(const QString& path)
{
    fs::DeleteFile(path);
    if (fs::FileExists(journalOf(path)))
        fs::DeleteFile(journalOf(path));
}

} // namespace shell
