#include "platform/files/DatabaseFileWrite.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FilePaths.h"
#include "platform/files/PreparedJournal.h"
#include "platform/files/TemporaryCopies.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// An engine connection of its own on the file written: closed however the write ends.
class TargetConnection {
public:
    TargetConnection(const QByteArray& file, bool followLink)
    {
        const int flags = SQLITE_OPEN_READWRITE | (followLink ? 0 : SQLITE_OPEN_NOFOLLOW);
        result_ = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
        sqlite3_busy_timeout(db_, static_cast<int>(databaseLockWait().count()));
    }
    ~TargetConnection() { sqlite3_close_v2(db_); }
    TargetConnection(const TargetConnection&) = delete;
    TargetConnection& operator=(const TargetConnection&) = delete;

    sqlite3* handle() const { return db_; }
    int openResult() const { return result_; }
    int run(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    int result_ = SQLITE_OK;
};

bool isDamage(int result) { return (result & 0xff) == SQLITE_NOTADB || (result & 0xff) == SQLITE_CORRUPT; }

// The run-time error of a write the engine refused: a lock in the way is the file in use, a
// damaged target is named so, and anything else is the system's error behind it.
[[noreturn]] void failWrite(const TargetConnection& target, int result, const QString& path)
{
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        failDatabaseInUse(path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        failDamagedDatabase(path);
    case SQLITE_FULL:
        failOnFile(err::DiskFull, path);
    default:
        break;
    }
    if (const int code = target.handle() ? sqlite3_system_errno(target.handle()) : 0; code != 0)
        failOnSystemError(code, path);
    failOnFile(err::PermissionDenied, path);
}

// Copies every page of the source into the target in one of the target's transactions.
int backUp(Connection& source, const TargetConnection& target)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup)
        return sqlite3_extended_errcode(target.handle());
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE ? finished : stepped;
}

// Whether the engine can make its journal beside the file.
bool folderTakesJournal(const QByteArray& file)
{
    return ::faccessat(AT_FDCWD, folderOf(file).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Lets the engine make an empty database of a damaged file, under its journal.
int emptyDamagedDatabase(const TargetConnection& target)
{
    sqlite3_db_config(target.handle(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    const int result = target.run("VACUUM");
    sqlite3_db_config(target.handle(), SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
    return result;
}

// Sets the target's journal and makes its commits durable: a commit is on the disk only once the
// journal's removal is, and until its folder is synced a power cut may bring the journal back,
// which the next open plays back over the written file.
int settle(const TargetConnection& target, const char* journal)
{
    int result = target.run(journal);
    if (result == SQLITE_OK)
        result = target.run("PRAGMA synchronous=EXTRA");
    // A journal a killed writer left is rolled back at the first read, so that the write's own
    // journal is made afresh.
    if (result == SQLITE_OK)
        result = target.run("SELECT count(*) FROM sqlite_master");
    return result;
}

// One of the engine's write transactions on the target, under a journal the program made.
template <class Write>
int underPreparedJournal(const TargetConnection& target, const QByteArray& file, const struct stat& status, Write write)
{
    const PreparedJournal journal(target.handle(), file, status);
    return write();
}

// After a failed write the engine may leave its journal hot and the file half written (a full
// disk met while pages spilled from its cache): it rolls the journal back only at the next open.
// That open comes now, so that the file holds its old database at once, also for those who may
// only read it.
void rollBackFailedWrite(const QByteArray& file, bool followLink)
{
    const TargetConnection rolledBack(file, followLink);
    rolledBack.run("SELECT count(*) FROM sqlite_master");
}

void writeThroughTheEngine(Connection& source, const QByteArray& file, const struct stat& status,
                           const DatabaseTarget& target)
{
    const TargetConnection written(file, target.followLink);
    if (written.openResult() != SQLITE_OK)
        failWrite(written, written.openResult(), target.path);
    // A folder that takes no journal still has its file written, as a plain copy would: a kill
    // then leaves a cut database, a refused page is rolled back from memory.
    const char* journal = folderTakesJournal(file) ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=MEMORY";
    const auto copy = [&] { return backUp(source, written); };
    int result = settle(written, journal);
    if (result == SQLITE_OK)
        result = underPreparedJournal(written, file, status, copy);
    // The engine takes no settings for a damaged file: they are made again for the emptied one.
    if (isDamage(result) && target.overDamage) {
        result = underPreparedJournal(written, file, status, [&] { return emptyDamagedDatabase(written); });
        if (result == SQLITE_OK)
            result = settle(written, journal);
        if (result == SQLITE_OK)
            result = underPreparedJournal(written, file, status, copy);
    }
    if (result != SQLITE_OK)
        failWrite(written, result, target.path);
}

void writeOverExisting(Connection& source, const QByteArray& file, const struct stat& status,
                       const DatabaseTarget& target)
{
    try {
        writeThroughTheEngine(source, file, status, target);
    } catch (const DatabaseInUseError&) {
        // Another program's lock kept the write out: nothing of it reached the file.
        throw;
    } catch (const RuntimeError&) {
        rollBackFailedWrite(file, target.followLink);
        throw;
    }
}

// A new database is written whole under a name no one else uses and only then linked to its
// own name, never over a file that appeared there meanwhile.
void writeNew(Connection& source, const QByteArray& file, const DatabaseTarget& target)
{
    const TemporaryCopy copy(file, 0666);
    if (!copy.made())
        failOnSystemError(copy.error(), target.path);
    {
        const TargetConnection written(copy.name(), false);
        int result = written.openResult();
        // No one reads the new file before it is whole: it needs no journal of its own.
        if (result == SQLITE_OK)
            result = written.run("PRAGMA journal_mode=OFF");
        if (result == SQLITE_OK)
            result = backUp(source, written);
        if (result != SQLITE_OK)
            failWrite(written, result, target.path);
    }
    if (::fsync(copy.descriptor()) != 0 || ::link(copy.name().constData(), file.constData()) != 0)
        failOnSystemError(errno, target.path);
    syncFolderOf(file);
}

} // namespace

void writeDatabase(Connection& source, const DatabaseTarget& target)
{
    const QByteArray named = QFile::encodeName(target.path);
    struct stat entry { };
    const bool entryExists = ::lstat(named.constData(), &entry) == 0;
    if (!entryExists && errno != ENOENT)
        failOnSystemError(errno, target.path);
    if (entryExists && S_ISLNK(entry.st_mode) && !target.followLink)
        failNotAFile(target.path);
    const QByteArray file = target.followLink ? QFile::encodeName(resolvedFile(target.path)) : named;
    struct stat existing { };
    if (::stat(file.constData(), &existing) != 0) {
        if (errno != ENOENT)
            failOnSystemError(errno, target.path);
        writeNew(source, file, target);
        return;
    }
    if (!S_ISREG(existing.st_mode))
        failNotAFile(target.path);
    if (databaseOpenHere(QFile::decodeName(file)))
        failDatabaseInUse(target.path);
    refuseForeignJournal(QFile::decodeName(file));
    writeOverExisting(source, file, existing, target);
}

WholeDatabaseRead::WholeDatabaseRead(const QString& path, bool followLink) : connection_(std::make_unique<Connection>())
{
    connection_->Open(path, {.followLinks = followLink, .lockWait = databaseLockWait()});
    // The shared lock taken here lasts to the end: no other program commits a write meanwhile.
    if (const int result = sqlite3_exec(connection_->handle(), "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr,
                                        nullptr, nullptr);
        result != SQLITE_OK) {
        if (isLockInTheWay(result))
            failDatabaseInUse(path);
        failDamagedDatabase(path);
    }
}

WholeDatabaseRead::~WholeDatabaseRead()
{
    if (connection_->isOpen() && connection_->inTransaction())
        sqlite3_exec(connection_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace platform::fs
