#include "shell/DatabaseFiles.h"

#include "platform/Connection.h"
#include "platform/DatabaseInUse.h"
#include "platform/ErrorTexts.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/SoundDatabase.h"
#include "platform/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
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

// The system's temporary folder as TMPDIR names it, otherwise /tmp. Qt's answer is empty for a
// folder that does not exist, and a folder made there would land in the working folder.
QString systemTemporaryFolder()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(named);
}

// A new folder of this process in the system's temporary folder, removed with what it holds.
// Failing to make it or to copy into it says what the user can mend: the system's error and the
// temporary folder, not the name of a file that went with the scratch folder.
class ScratchFolder {
public:
    ScratchFolder() : temporary_(systemTemporaryFolder())
    {
        QByteArray name = QFile::encodeName(temporary_ + QStringLiteral("/sondrumex-XXXXXX"));
        if (!::mkdtemp(name.data()))
            fail(fs::errorNumberOfSystemError(errno), temporary_);
        path_ = QFile::decodeName(name);
    }
    ~ScratchFolder() { QDir(path_).removeRecursively(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString filePath(const QString& name) const { return path_ + u'/' + name; }

    void copyInto(const QString& source, const QString& copy) const
    {
        try {
            fs::CopyFile(source, copy);
        } catch (const RuntimeError& e) {
            if (!e.text().endsWith(copy))
                throw;
            fail(e.number(), temporary_);
        }
    }

private:
    QString temporary_;
    QString path_;
};

} // namespace

QString journalOf(const QString& database) { return database + QStringLiteral("-journal"); }

bool copySoundDatabase(const QString& source, const QString& target, const QMap<QString, QStringList>& tables)
{
    const fs::DatabaseHold held(target);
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
    const fs::DatabaseHold held(target);
    Connection reader;
    reader.Open(source);
    // Worded as the refusal to open a damaged file is; fail() would put a second description,
    // the number's, before it.
    if (!copyWhenSound(reader, target, {}))
        throw RuntimeError(err::OpenFailed, databaseFaultText(DatabaseFault::Damaged) + QStringLiteral(": ") + source);
}

void copyDatabaseSettingTargetAside(const QString& source, const QString& target, const QDateTime& when)
{
    const fs::DatabaseHold held(target);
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
    const ScratchFolder scratch;
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    scratch.copyInto(path, copy);
    if (fs::FileExists(journalOf(path)))
        scratch.copyInto(journalOf(path), journalOf(copy));
    return isSoundDatabase(copy, tables);
}

void replaceDatabase(const QString& source, const QString& target)
{
    const fs::DatabaseHold held(target);
    replacingWithJournal(target, [&] { fs::ReplaceFile(source, target); });
}

QString setDatabaseAside(const QString& path, const QDateTime& when)
{
    const fs::DatabaseHold held(path);
    // A link stays: the file it leads to is set aside, and a copy into the link then lands there.
    const QFileInfo file(fs::resolvedFile(path));
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("_defekt_")
                                             + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString suffix = u'.' + file.suffix();
    QString aside = stem + suffix;
    for (int another = 2; QFileInfo::exists(aside) || QFileInfo::exists(journalOf(aside)); ++another)
        aside = stem + u'_' + QString::number(another) + suffix;
    moveWithJournal(file.filePath(), aside);
    return aside;
}

void deleteDatabase(const QString& path)
{
    const fs::DatabaseHold held(path);
    fs::DeleteFile(path);
    if (fs::FileExists(journalOf(path)))
        fs::DeleteFile(journalOf(path));
}

} // namespace shell
