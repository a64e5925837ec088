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
#include <QTemporaryDir>
#include <functional>

using namespace platform;

namespace shell {

namespace {

[[noreturn]] void fail(int number, const QString& path)
{
    throw RuntimeError(number, errorText(number) + QStringLiteral(": ") + path);
}

// The original platform refused to overwrite a file marked read-only; a rename into its place
// would replace it all the same, for its owner and for an administrator too.
void refuseIfReadOnly(const QString& target)
{
    const QFileInfo file(target);
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (file.exists() && (!file.isWritable() || !(file.permissions() & anyWrite)))
        fail(err::PermissionDenied, target);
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

// Moves a database file and a journal beside it.
void moveWithJournal(const QString& from, const QString& to)
{
    fs::ReplaceFile(from, to);
    if (fs::FileExists(journalOf(from)))
        fs::ReplaceFile(journalOf(from), journalOf(to));
}

// Copies the database the reader has open over target when it is sound and holds each of the
// tables; false, with nothing copied, when it is not.
bool copyWhenSound(Connection& reader, const QString& target, const QMap<QString, QStringList>& tables)
{
    // The read lock of this transaction keeps writers out of the file until the copy is taken.
    Transaction snapshot(reader);
    if (!isSoundDatabase(reader, tables))
        return false;
    refuseIfReadOnly(target);
    replacingWithJournal(target, [&] { fs::CopyFile(reader.path(), target); });
    return true;
}

} // namespace

QString journalOf(const QString& database) { return database + QStringLiteral("-journal"); }

bool copySoundDatabase(const QString& source, const QString& target, const QMap<QString, QStringList>& tables)
{
    Connection reader;
    try {
        reader.Open(source);
    } catch (const RuntimeError&) {
        if (!QFileInfo::exists(source))
            throw;
        return false;
    }
    return copyWhenSound(reader, target, tables);
}

void copyDatabase(const QString& source, const QString& target)
{
    Connection reader;
    reader.Open(source);
    // Worded as the refusal to open a damaged file is; fail() would put a second description,
    // the number's, before it.
    if (!copyWhenSound(reader, target, {}))
        throw RuntimeError(err::OpenFailed, databaseFaultText(DatabaseFault::Damaged) + QStringLiteral(": ") + source);
}

void copyDatabaseSettingTargetAside(const QString& source, const QString& target, const QDateTime& when)
{
    const QString aside = setDatabaseAside(target, when);
    try {
        copyDatabase(source, target);
    } catch (const RuntimeError&) {
        try {
            moveWithJournal(aside, target);
        } catch (const RuntimeError&) {
            // The file stays where it was set aside; the copy's failure is the one to report.
        }
        throw;
    }
}

bool isSoundAsLeft(const QString& path, const QMap<QString, QStringList>& tables)
{
    if (!fs::FileExists(path))
        fail(err::FileNotFound, path);
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(err::PathNotFound, QDir::tempPath());
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    fs::CopyFile(path, copy);
    if (fs::FileExists(journalOf(path)))
        fs::CopyFile(journalOf(path), journalOf(copy));
    return isSoundDatabase(copy, tables);
}

void replaceDatabase(const QString& source, const QString& target)
{
    replacingWithJournal(target, [&] { fs::ReplaceFile(source, target); });
}

QString setDatabaseAside(const QString& path, const QDateTime& when)
{
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("_defekt_")
                                             + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString suffix = u'.' + file.suffix();
    QString aside = stem + suffix;
    for (int another = 2; QFileInfo::exists(aside) || QFileInfo::exists(journalOf(aside)); ++another)
        aside = stem + u'_' + QString::number(another) + suffix;
    moveWithJournal(path, aside);
    return aside;
}

void deleteDatabase(const QString& path)
{
    fs::DeleteFile(path);
    if (fs::FileExists(journalOf(path)))
        fs::DeleteFile(journalOf(path));
}

} // namespace shell
