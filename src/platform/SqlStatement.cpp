#include "platform/SqlStatement.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"

#include <sqlite3.h>

namespace platform {

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : db_(db)
{
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        error_ = QString::fromUtf8(sqlite3_errmsg(db));
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::run()
{
    const int rc = sqlite3_step(stmt_);
    const QString reason = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE)
        throw RuntimeError(engineErrorNumber(rc), reason);
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

} // namespace platform
