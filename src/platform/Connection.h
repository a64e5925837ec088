#pragma once

#include "platform/RuntimeError.h"
#include "platform/Value.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace platform {

class ColumnCatalog;
class SqlStatement;
class StatementCache;
namespace fs {
class OpenDatabaseFile;
}

// How a connection opens its file.
struct OpenOptions {
    // The last name of the path may be a symbolic link that is followed; otherwise a link there is
    // refused as no database.
    bool followLinks = true;
    // How long the connection waits for another program's lock; without one, the program's usual
    // wait. A lock still in the way when the file is opened is the file in use
    // (fs::DatabaseInUseError).
    std::optional<std::chrono::milliseconds> lockWait;
    // Whether that wait is the open's alone: once open, the connection waits the usual time.
    bool lockWaitForOpenOnly = false;
};

// One open database file. Opening never creates a file: a missing file, a folder or a file that
// is not a database fails at open (err::OpenFailed), as the original engine did. A journal beside
// the file that cannot be the engine's own fails before the engine sees the file
// (fs::ForeignJournalError).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const QString& path, const OpenOptions& options = {});
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    // Whether the engine refused the last statement because another connection's lock was in the
    // way.
    bool refusedForALock() const;
    // True while a transaction or savepoint is open: the file on disk may then lack rows that
    // this connection already sees, so it must not be copied or closed from under them.
    bool inTransaction() const;
    const QString& path() const { return path_; }
    // Changes with every Close, so a recordset can tell that the file it read from is gone.
    unsigned long session() const { return session_; }

    // Runs a statement that returns no rows and takes no parameters. A statement that needs a
    // value takes it as a parameter through the overload below, never written into its text.
    void Execute(const QString& sql);
    // Runs one statement that returns no rows with its parameters (? in the text) bound in order
    // by their own kinds (see SqlStatement::bind), as the kept statement of its text.
    void Execute(const QString& sql, const std::vector<Value>& parameters);

    sqlite3* handle() const;        // throws err::ObjectNotSet when closed
    ColumnCatalog& catalog() const; // declared column types of this database's tables
    // The prepared statement for the text, kept for the next caller of the same text; check
    // ok() before use. Throws err::ObjectNotSet when closed.
    std::shared_ptr<SqlStatement> statement(const QString& sql);
    // The same for a text that must be accepted: one the engine refuses is err::SqlRejected with
    // the engine's reason.
    std::shared_ptr<SqlStatement> acceptedStatement(const QString& sql);

private:
    friend class Transaction;

    sqlite3* db_ = nullptr;
    QString path_;
    unsigned long session_ = 0;
    std::unique_ptr<ColumnCatalog> catalog_;
    std::unique_ptr<StatementCache> statements_;
    std::unique_ptr<fs::OpenDatabaseFile> openFile_; // the file is in use while it is open here
    // The open Transactions' savepoints by their serial numbers, innermost last.
    std::vector<unsigned long> savepoints_;
    unsigned long lastSavepoint_ = 0;
};

// The run-time error for a statement the engine refused with the given result code and reason:
// err::DiskFull when the file could not grow; err::SqlRejected otherwise, described in the
// program's language when the file is damaged, locked or read-only, and else by the engine's
// reason, which names what the statement got wrong (a column, a table, a constraint).
RuntimeError engineError(int result, const QString& reason);

// Whether the engine's result code says that another connection's lock was in the way.
bool isLockInTheWay(int result);

// A text value as an SQL literal: 'O''Neil'. Values are bound as parameters; this serves only
// a statement that takes none, such as the PRAGMA by which ColumnCatalog reads a table's columns.
QString sqlQuote(const QString& text);

// A table or column name as it stands in an SQL text; every name that enters one passes here.
// Names stand in square brackets, as the program's statements write them: [E1]. The engine
// ends a bracketed name at its first ']' and knows no escape for it, so a name holding one
// stands in backquotes instead, with its own backquotes doubled: `a]b`.
QString sqlName(const QString& name);

} // namespace platform
