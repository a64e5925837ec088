/*
 * Wraps a prepared SQLite statement and keeps such statements for reuse by their text. Values are
 * bound first, then next() steps through the rows, or run() executes a statement that has none.
 * Both the end of the rows and a failure reset the statement and clear its bindings. A failed
 * preparation is stored for refusal() to describe, whereas a failed step throws.
 */
#include "platform/SqlStatement.h"

#include "platform/ColumnValues.h"
#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <cmath>
#include <sqlite3.h>

namespace platform {

namespace {

// Enough for every text the result page of one record asks for, so a page drawn again parses
// nothing again; few enough that keeping them costs little memory.
constexpr std::size_t cacheCapacity = 256;

} // namespace

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : db_(db)
{
    errorCode_ = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr);
    if (errorCode_ != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        // Copied at once, because the connection's message changes with later calls on it.
        error_ = QString::fromUtf8(sqlite3_errmsg(db));
    }
}

RuntimeError SqlStatement::refusal() const { return engineError(errorCode_, error_); }

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

const std::vector<SqlStatement::ResultColumn>& SqlStatement::resultColumns() const
{
    // SQLite prepares a statement anew by itself after a schema change, and this counter then
    // rises. The columns are described again when it has moved, as a SELECT * may now have one
    // more.
    const int preparation = stmt_ ? sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
    if (!resultColumns_ || preparation != describedPreparation_) {
        describedPreparation_ = preparation;
        const auto text = [](const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); };
        std::vector<ResultColumn> columns;
        const int count = stmt_ ? sqlite3_column_count(stmt_) : 0;
        for (int i = 0; i < count; ++i) {
            const char* declared = sqlite3_column_decltype(stmt_, i);
            columns.push_back({text(sqlite3_column_name(stmt_, i)), text(sqlite3_column_table_name(stmt_, i)),
                               text(sqlite3_column_origin_name(stmt_, i)), declared != nullptr, text(declared)});
        }
        resultColumns_ = std::move(columns);
    }
    return *resultColumns_;
}

void SqlStatement::bind(int parameter, const Value& value)
{
    const auto bindNumber = [&](double number) {
        // A whole number is bound as an integer, so 3.0 is sent as 3 and 2.5 as a real.
        if (const std::optional<long long> integer = integerOf(number))
            sqlite3_bind_int64(stmt_, parameter, *integer);
        else
            sqlite3_bind_double(stmt_, parameter, number);
    };
    const auto bindText = [&](const QString& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone once this statement ends.
        sqlite3_bind_text(stmt_, parameter, text.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    };
    switch (value.kind()) {
    case Value::Kind::Empty:
    case Value::Kind::Null:
        sqlite3_bind_null(stmt_, parameter);
        break;
    case Value::Kind::Boolean:
        sqlite3_bind_int(stmt_, parameter, value.boolean() ? 1 : 0);
        break;
    case Value::Kind::Int16:
        sqlite3_bind_int(stmt_, parameter, value.int16());
        break;
    case Value::Kind::Int32:
        sqlite3_bind_int(stmt_, parameter, value.int32());
        break;
    case Value::Kind::Single:
        bindNumber(static_cast<double>(value.single()));
        break;
    case Value::Kind::Double:
        bindNumber(value.dbl());
        break;
    case Value::Kind::Date:
        bindText(isoDateTime(value.date()));
        break;
    case Value::Kind::Text:
        bindText(value.text());
        break;
    }
}

void SqlStatement::bindColumn(int parameter, const ColumnInfo& column, const Value& value)
{
    bindColumnValue(stmt_, parameter, column, value);
}

void SqlStatement::bindRowid(int parameter, long long rowid) { sqlite3_bind_int64(stmt_, parameter, rowid); }

void SqlStatement::refused(int result)
{
    // Read before the reset, since further calls on the connection may replace the message.
    const QString reason = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    throw engineError(result, reason);
}

bool SqlStatement::next()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        refused(rc);
    // With the bindings cleared, another call after false would run the statement afresh with all
    // its parameters null.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return false;
}

Value SqlStatement::column(int column, bool declared, Value::Kind kind) const
{
    return readColumnValue(stmt_, column, declared, kind);
}

long long SqlStatement::rowid(int column) const { return sqlite3_column_int64(stmt_, column); }

void SqlStatement::run()
{
    // A row is an error here: the statement is reset and SQLITE_ROW is reported as the code.
    if (next())
        refused(SQLITE_ROW);
}

std::shared_ptr<SqlStatement> StatementCache::statement(const QString& sql)
{
    const auto kept = bySql_.constFind(sql);
    // A count of 1 means that only the cache holds the statement. One in use elsewhere is left
    // alone, as two users would disturb each other's position and bindings.
    if (kept != bySql_.constEnd() && (*kept)->statement.use_count() == 1) {
        // Moves the entry to the front without invalidating the iterators that bySql_ holds.
        entries_.splice(entries_.begin(), entries_, *kept);
        sqlite3_stmt* stmt = entries_.front().statement->get();
        // run() leaves a statement reset and unbound, and one read to its end resets itself
        // when stepped again: only one left in the middle of its rows needs the reset.
        if (sqlite3_stmt_busy(stmt))
            sqlite3_reset(stmt);
        return entries_.front().statement;
    }
    auto prepared = std::make_shared<SqlStatement>(db_, sql);
    // A failed statement is not kept, so the same text is tried again next time; nor is a second
    // copy of a text that already has an entry.
    if (prepared->ok() && kept == bySql_.constEnd()) {
        // The last entry is the one unused for longest. A caller still holding its statement keeps
        // it alive after the removal.
        if (entries_.size() == cacheCapacity) {
            bySql_.remove(entries_.back().sql);
            entries_.pop_back();
        }
        entries_.push_front(Entry{sql, prepared});
        bySql_.insert(sql, entries_.begin());
    }
    return prepared;
}

void StatementCache::forget()
{
    // Cleared first, since it holds iterators into entries_.
    bySql_.clear();
    entries_.clear();
}

std::optional<long long> integerOf(double number)
{
    // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow; 1e15 itself,
    // infinities and NaN give nothing.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
        return static_cast<long long>(number);
    return std::nullopt;
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    // A NULL column gives a null pointer and 0 bytes, which makes an empty string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

} // namespace platform
