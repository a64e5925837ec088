#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A prepared SQLite statement, finalized with its owner.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    const QString& error() const { return error_; }
    sqlite3_stmt* get() const { return stmt_; }

    // Runs a statement that returns no rows and makes it ready for the next run;
    // a refusal is err::SqlRejected.
    void run();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString error_;
};

// The text of a column of the statement's current row; empty for Null.
QString columnText(sqlite3_stmt* stmt, int column);

} // namespace platform
