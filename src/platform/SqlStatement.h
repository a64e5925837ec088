#pragma once

#include "platform/ColumnCatalog.h"
#include "platform/RuntimeError.h"
#include "platform/Value.h"

#include <QHash>
#include <QString>
#include <list>
#include <memory>
#include <optional>
#include <vector>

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
    // The run-time error of a statement the engine refused to prepare (see engineError).
    RuntimeError refusal() const;
    sqlite3_stmt* get() const { return stmt_; }

    // One column of the result as the engine describes it.
    struct ResultColumn {
        QString name;         // as the statement names it
        QString table;        // the base table, empty for an expression
        QString origin;       // the base column, empty for an expression
        bool declared;        // false: an expression, or a column declared without a type
        QString declaredType; // as the table declares it
    };
    // The columns of the result, asked of the engine once for each time it prepared the
    // statement (it prepares a kept statement again after a change of the schema): a kept
    // statement is opened again and again.
    const std::vector<ResultColumn>& resultColumns() const;

    // Parameters count from 1. A value bound by its own kind stands for the literal it would be
    // written as in the text: Booleans as 1/0, whole numbers as integers (so a text column
    // compares them as their digits), dates in the ISO form, Empty as Null.
    void bind(int parameter, const Value& value);
    // A value to be stored in the column, bound as the column stores it (see bindColumnValue).
    void bindColumn(int parameter, const ColumnInfo& column, const Value& value);
    void bindRowid(int parameter, long long rowid);

    // Steps to the next row of the result: false after the last one, when the statement is
    // ready to run again with its parameters unbound. A refusal leaves it ready too and is the
    // run-time error engineError gives for the engine's result and reason.
    bool next();
    // A column of the current row read as the kind (see readColumnValue).
    Value column(int column, bool declared, Value::Kind kind) const;
    long long rowid(int column) const;

    // Runs a statement that returns no rows and makes it ready for the next run; a refusal is
    // the run-time error engineError gives for it.
    void run();

private:
    [[noreturn]] void refused(int result);

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int errorCode_;
    QString error_;
    mutable std::optional<std::vector<ResultColumn>> resultColumns_;
    mutable int describedPreparation_ = 0; // the engine's count of preparations when described
};

// The statements of one connection by their text. Parsing a statement costs far more than running
// it, and the program asks for the same few texts again and again (every value it reads or writes
// is a statement of its own), so a text that comes again gets its statement back instead of a new
// one. A statement describes the schema it was prepared against: the connection forgets them all
// when its schema changes or it closes.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db_(db) { }

    // The statement for the text, at its start; check ok() before use. Whoever binds values runs
    // the statement with run(), which unbinds them again. A statement still held by a caller is
    // never handed out twice: the second caller gets one of its own.
    std::shared_ptr<SqlStatement> statement(const QString& sql);
    void forget();

private:
    struct Entry {
        QString sql;
        std::shared_ptr<SqlStatement> statement;
    };
    using Entries = std::list<Entry>; // the most recently used first

    sqlite3* db_;
    Entries entries_;
    QHash<QString, Entries::iterator> bySql_;
};

// The text of a column of the statement's current row; empty for Null.
QString columnText(sqlite3_stmt* stmt, int column);

// The integer the engine reads from the digits of a whole number written out: none for a number
// with a fraction, beyond the exact range of doubles, or not finite.
std::optional<long long> integerOf(double number);

} // namespace platform
