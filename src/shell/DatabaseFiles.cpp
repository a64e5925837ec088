#include "shell/DatabaseFiles.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/SoundDatabase.h"
#include "platform/files/CopySource.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FilePaths.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ReplacementFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace shell {

namespace {

// The original platform refused to overwrite a file marked read-only; the engine would write
// into it all the same for an administrator.
void refuseIfReadOnly(const QString& target)
{
    const QFileInfo file(target);
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (file.exists() && (!file.isWritable() || !(file.permissions() & anyWrite)))
        fs::failOnFile(err::PermissionDenied, target);
}

// Whether a regular file (not a link, a pipe or a folder) lies under the name.
bool regularFileAt(const QString& path)
{
    struct stat entry { };
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISREG(entry.st_mode);
}

void refuseLink(const QString& path)
{
    if (QFileInfo(path).isSymLink())
        fs::failNotAFile(path);
}

// Writes the database the read has open over target when it is sound and holds each of the
// tables; false, with nothing written, when it is not.
bool writeWhenSound(fs::WholeDatabaseRead& read, const fs::DatabaseTarget& target,
                    const QMap<QString, QStringList>& tables)
{
    if (!isSoundDatabase(read.connection(), tables))
        return false;
    refuseIfReadOnly(target.path);
    fs::writeDatabase(read.connection(), target);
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
            fs::failOnSystemError(errno, temporary_);
        path_ = QFile::decodeName(name);
    }
    ~ScratchFolder() { QDir(path_).removeRecursively(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString filePath(const QString& name) const { return path_ + u'/' + name; }

    // A failure of the source names the source.
    void copyInto(const QString& source, const QString& copy) const
    {
        fs::CopySource from(source);
        fs::ReplacementFile into(copy);
        inTemporaryFolder([&] { into.begin(); });
        from.copyTo(into);
        inTemporaryFolder([&] { into.commit(); });
    }

private:
    // Runs a step of the write into the scratch folder, whose failure names the temporary folder.
    template <class Step>
    void inTemporaryFolder(Step step) const
    {
        try {
            step();
        } catch (const RuntimeError& e) {
            fs::failOnFile(e.number(), temporary_);
        }
    }

    QString temporary_;
    QString path_;
};

} // namespace

bool copySoundDatabase(const QString& source, const fs::DatabaseTarget& target,
                       const QMap<QString, QStringList>& tables)
{
    std::unique_ptr<fs::WholeDatabaseRead> read;
    try {
        read = std::make_unique<fs::WholeDatabaseRead>(source);
    } catch (const fs::DatabaseInUseError&) {
        throw;
    } catch (const fs::ForeignJournalError&) {
        throw;
    } catch (const RuntimeError&) {
        if (!QFileInfo::exists(source))
            throw;
        return false;
    }
    return writeWhenSound(*read, target, tables);
}

void copyDatabase(const QString& source, const fs::DatabaseTarget& target)
{
    fs::WholeDatabaseRead read(source, false);
    if (!writeWhenSound(read, target, {}))
        fs::failDamagedDatabase(source);
}

void copyDatabaseSettingTargetAside(const QString& source, const QString& target, const QDateTime& when)
{
    setDatabaseAside(target, when);
    copyDatabase(source, {target, fs::LastLink::Followed, fs::Damage::WrittenOver});
}

bool isSoundAsLeft(const QString& path, const QMap<QString, QStringList>& tables, bool followLink)
{
    if (!followLink)
        refuseLink(path);
    if (!fs::FileExists(path))
        fs::failOnFile(err::FileNotFound, path);
    // A copy of a journal that is not the file's own would be played back into the copy judged.
    fs::refuseForeignJournal(path);
    const ScratchFolder scratch;
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    scratch.copyInto(path, copy);
    const QString journal = fs::journalOf(fs::resolvedFile(path));
    if (regularFileAt(journal))
        scratch.copyInto(journal, fs::journalOf(copy));
    return isSoundDatabase(copy, tables);
}

void replaceDatabase(const QString& source, const QString& target)
{
    {
        fs::WholeDatabaseRead read(source, false);
        fs::writeDatabase(read.connection(), {target, fs::LastLink::Refused});
    }
    deleteDatabase(source);
}

QString setDatabaseAside(const QString& path, const QDateTime& when)
{
    if (fs::databaseInUse(path))
        fs::failDatabaseInUse(path);
    // A link stays: the copy lies beside the file it leads to.
    const QFileInfo file(fs::resolvedFile(path));
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("_defekt_")
                                             + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString suffix = u'.' + file.suffix();
    QString aside = stem + suffix;
    for (int another = 2; QFileInfo::exists(aside) || QFileInfo::exists(fs::journalOf(aside)); ++another)
        aside = stem + u'_' + QString::number(another) + suffix;
    // The journal goes first: a copy of the file is never seen without the journal it needs.
    if (regularFileAt(fs::journalOf(file.filePath())))
        fs::CopyFile(fs::journalOf(file.filePath()), fs::journalOf(aside));
    fs::CopyFile(file.filePath(), aside);
    return aside;
}

void deleteDatabase(const QString& path)
{
    if (fs::databaseInUse(path))
        fs::failDatabaseInUse(path);
    const QString journal = fs::journalOf(fs::resolvedFile(path));
    fs::DeleteFile(path);
    if (regularFileAt(journal))
        fs::DeleteFile(journal);
}

} // namespace shell
