#include "platform/SqlStatement.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"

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
        error_ = QString::fromUtf8(sqlite3_errmsg(db));
    }
}

RuntimeError SqlStatement::refusal() const { return engineError(errorCode_, error_); }

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

const std::vector<SqlStatement::ResultColumn>& SqlStatement::resultColumns() const
{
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

void SqlStatement::run()
{
    const int rc = sqlite3_step(stmt_);
    const QString reason = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE)
        throw engineError(rc, reason);
}

std::shared_ptr<SqlStatement> StatementCache::statement(const QString& sql)
{
    const auto kept = bySql_.constFind(sql);
    if (kept != bySql_.constEnd() && (*kept)->statement.use_count() == 1) {
        entries_.splice(entries_.begin(), entries_, *kept);
        sqlite3_stmt* stmt = entries_.front().statement->get();
        // run() leaves a statement reset and unbound, and one read to its end resets itself
        // when stepped again: only one left in the middle of its rows needs the reset.
        if (sqlite3_stmt_busy(stmt))
            sqlite3_reset(stmt);
        return entries_.front().statement;
    }
    auto prepared = std::make_shared<SqlStatement>(db_, sql);
    if (prepared->ok() && kept == bySql_.constEnd()) {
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
    bySql_.clear();
    entries_.clear();
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

} // namespace platform
