#include "platform/Connection.h"

#include "platform/ColumnCatalog.h"
#include "platform/ErrorTexts.h"
#include "platform/ExistingObject.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"

#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sqlite3.h>

namespace platform {

namespace {

constexpr std::chrono::milliseconds usualLockWait{30'000};

// What the engine's result code says is wrong with a database file; none when it names no fault
// of the file itself.
std::optional<QString> fileFault(int result)
{
    switch (result & 0xff) {
    case SQLITE_FULL:
        return errorText(err::DiskFull);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return databaseFaultText(DatabaseFault::Damaged);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return databaseFaultText(DatabaseFault::Locked);
    case SQLITE_READONLY:
        return databaseFaultText(DatabaseFault::ReadOnly);
    default:
        return std::nullopt;
    }
}

[[noreturn]] void failOpen(const QString& path, const QString& cause)
{
    throw RuntimeError(err::OpenFailed, cause + QStringLiteral(": ") + path);
}

[[noreturn]] void failOpen(const QString& path, int result)
{
    failOpen(path, fileFault(result).value_or(errorText(err::OpenFailed)));
}

struct Refusal {
    int result; // the engine's result code
    QString reason;
};

// Runs statements that return no rows; the engine's result and reason when it refused them.
std::optional<Refusal> refusal(sqlite3* db, const QByteArray& sql)
{
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    if (result == SQLITE_OK)
        return std::nullopt;
    const QString reason = QString::fromUtf8(message ? message : "unknown failure");
    sqlite3_free(message);
    return Refusal{result, reason};
}

} // namespace

Connection::Connection() = default;

Connection::~Connection() { Close(); }

void Connection::Open(const QString& path, const OpenOptions& options)
{
    Close();
    const QFileInfo file(path);
    if (!options.followLinks && file.isSymLink())
        failOpen(path, errorText(err::OpenFailed));
    if (!file.exists())
        failOpen(path, errorText(err::FileNotFound));
    if (!file.isFile())
        failOpen(path, errorText(err::OpenFailed));
    // SQLite would take an empty file for an empty database; the original engine did not.
    if (file.size() == 0)
        failOpen(path, databaseFaultText(DatabaseFault::Damaged));
    // The engine would play back, or wait on, whatever lies under the journal's name.
    fs::refuseForeignJournal(path);

    // The engine's own locks guard a connection shared between threads and keep statistics of its
    // memory; the program uses each connection from one thread and reads no statistics, and the
    // locks cost a mutex at every call and every allocation. The statistics can only be switched
    // off before the engine starts: a later call changes nothing.
    static const int noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(noMemoryStatistics);
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (options.followLinks ? 0 : SQLITE_OPEN_NOFOLLOW);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        failOpen(path, rc);
    }
    sqlite3_busy_timeout(db, static_cast<int>(options.lockWait.value_or(usualLockWait).count()));
    // Reading the schema proves the file is a database; the journal stays beside the file only
    // while a write runs, so a closed (or idle) working copy can be copied as it is.
    if (const auto refused = refusal(db, "PRAGMA journal_mode=DELETE; SELECT count(*) FROM sqlite_master;")) {
        sqlite3_close(db);
        if (options.lockWait && isLockInTheWay(refused->result))
            fs::failDatabaseInUse(path);
        failOpen(path, refused->result);
    }
    if (options.lockWaitForOpenOnly)
        sqlite3_busy_timeout(db, static_cast<int>(usualLockWait.count()));
    openFile_ = std::make_unique<fs::OpenDatabaseFile>(path);
    db_ = db;
    path_ = path;
    catalog_ = std::make_unique<ColumnCatalog>(db_);
    statements_ = std::make_unique<StatementCache>(db_);
}

void Connection::Close()
{
    if (!db_)
        return;
    catalog_.reset();
    statements_.reset();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openFile_.reset();
    savepoints_.clear();
    ++session_;
}

bool Connection::refusedForALock() const { return db_ && isLockInTheWay(sqlite3_errcode(db_)); }

bool Connection::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

void Connection::Execute(const QString& sql)
{
    if (const auto refused = refusal(handle(), sql.toUtf8()))
        throw engineError(refused->result, refused->reason);
    // A statement that changes a table's columns makes the cached declarations and the
    // statements prepared against them stale.
    static const QStringList schemaVerbs{QStringLiteral("CREATE"), QStringLiteral("ALTER"), QStringLiteral("DROP")};
    const QString verb = sql.trimmed().section(u' ', 0, 0).toUpper();
    if (schemaVerbs.contains(verb)) {
        catalog_->forget();
        statements_->forget();
    }
}

void Connection::Execute(const QString& sql, const std::vector<Value>& parameters)
{
    const std::shared_ptr<SqlStatement> statement = acceptedStatement(sql);
    for (std::size_t p = 0; p < parameters.size(); ++p)
        statement->bind(static_cast<int>(p) + 1, parameters[p]);
    statement->run();
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw RuntimeError(err::ObjectNotSet);
    return db_;
}

ColumnCatalog& Connection::catalog() const { return existing(catalog_); }

std::shared_ptr<SqlStatement> Connection::statement(const QString& sql) { return existing(statements_).statement(sql); }

std::shared_ptr<SqlStatement> Connection::acceptedStatement(const QString& sql)
{
    std::shared_ptr<SqlStatement> accepted = statement(sql);
    if (!accepted->ok())
        throw accepted->refusal();
    return accepted;
}

RuntimeError engineError(int result, const QString& reason)
{
    const int number = (result & 0xff) == SQLITE_FULL ? err::DiskFull : err::SqlRejected;
    return RuntimeError(number, fileFault(result).value_or(reason));
}

bool isLockInTheWay(int result) { return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED; }

QString sqlQuote(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString sqlName(const QString& name)
{
    if (!name.contains(u']'))
        return u'[' + name + u']';
    QString quoted = name;
    quoted.replace(u'`', QStringLiteral("``"));
    return u'`' + quoted + u'`';
}

} // namespace platform
