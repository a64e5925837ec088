/*
 * Finds out whether the writes on a connection left its rows different from what they were. SQLite
 * calls onWrite before a row is written; it passes the write along the chain of nested watches,
 * and remember() keeps the old row the first time its key turns up. anythingChanged() then reads
 * the remembered rows back by rowid and compares them with the kept values. The watches of a
 * connection share its single hook slot, so they must end in the reverse order of their start.
 */
#include "platform/RowChangeWatch.h"

#include "platform/Connection.h"
#include "platform/SqlStatement.h"

#include <QStringList>

#include <bit>
#include <cstring>

// The hook that reports a row before it is written is built into the engine the program uses;
// its declarations are only shown on request.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

namespace platform {

namespace {

// Whether column `column` of the statement's row holds exactly the value, type and bits alike.
bool holdsExactly(sqlite3_stmt* row, int column, sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    // Compared before the values, since the integer 1 and the real 1.0 are equal as numbers but
    // not the same content.
    if (sqlite3_column_type(row, column) != type)
        return false;
    switch (type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(row, column) == sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        // Comparing bits tells 0.0 from -0.0, which == would take as equal.
        return std::bit_cast<uint64_t>(sqlite3_column_double(row, column))
            == std::bit_cast<uint64_t>(sqlite3_value_double(value));
    default: {
        const bool text = type == SQLITE_TEXT;
        const void* now =
            text ? static_cast<const void*>(sqlite3_column_text(row, column)) : sqlite3_column_blob(row, column);
        const void* then = text ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
        // Asked for after the text, because fetching the text may convert it to UTF-8 and so
        // change its length.
        const int bytes = sqlite3_value_bytes(value);
        // An empty blob comes back as a null pointer, which memcmp must not be given.
        return sqlite3_column_bytes(row, column) == bytes && (bytes == 0 || std::memcmp(now, then, size_t(bytes)) == 0);
    }
    }
}

} // namespace

// The members are set in the order of their declaration: schemaVersion() needs connection_
// already, and the hook goes in after it, returning the watch that held the slot before as outer_.
RowChangeWatch::RowChangeWatch(Connection& connection)
    : connection_(connection), session_(connection.session()), db_(connection.handle()),
      schemaVersion_(schemaVersion()),
      outer_(static_cast<RowChangeWatch*>(sqlite3_preupdate_hook(db_, &RowChangeWatch::onWrite, this)))
{
}

RowChangeWatch::~RowChangeWatch()
{
    // Once the connection is closed or in another session, db_ is no longer the handle to unhook
    // from and must not be touched.
    if (!watching())
        return;
    // Gives the slot back to the outer watch, or empties it when there is none.
    [[maybe_unused]] void* current = sqlite3_preupdate_hook(db_, outer_ ? &RowChangeWatch::onWrite : nullptr, outer_);
    Q_ASSERT(current == this); // the innermost watch ends first
}

bool RowChangeWatch::watching() const { return connection_.isOpen() && connection_.session() == session_; }

void RowChangeWatch::onWrite(void* watch, sqlite3* db, int operation, const char* schema, const char* table,
                             long long oldRowid, long long newRowid) noexcept
{
    // The engine knows only the innermost watch. Each outer one must hear of the write too,
    // because its own first sight of the row may be this one.
    for (auto* w = static_cast<RowChangeWatch*>(watch); w; w = w->outer_) {
        try {
            w->remember(db, operation, QString::fromUtf8(schema), QString::fromUtf8(table), oldRowid, newRowid);
        } catch (...) {
            // The engine's callback must not be left by an exception; the write then goes unjudged.
            w->unknowable_ = true;
        }
    }
}

void RowChangeWatch::remember(sqlite3* db, int operation, const QString& schema, const QString& table, int64_t oldRowid,
                              int64_t newRowid)
{
    if (operation != SQLITE_INSERT) {
        // Only the first write of a key stores values. A row inserted under the watch is already
        // known as absent, so its later update or delete leaves that entry alone.
        const auto [row, first] = before_.try_emplace(RowKey{schema, table, oldRowid});
        if (first) {
            std::vector<OwnedValue> values;
            const int count = sqlite3_preupdate_count(db);
            for (int c = 0; c < count; ++c) {
                sqlite3_value* value = nullptr;
                if (sqlite3_preupdate_old(db, c, &value) != SQLITE_OK || !value) {
                    unknowable_ = true;
                    return;
                }
                // The engine's value is valid only during the callback, so a copy is kept.
                OwnedValue kept(sqlite3_value_dup(value), sqlite3_value_free);
                if (!kept) {
                    unknowable_ = true;
                    return;
                }
                values.push_back(std::move(kept));
            }
            row->second = std::move(values);
        }
    }
    // An update that moves row 5 to rowid 9 keeps the values under 5 and notes 9 as absent; moving
    // it back satisfies both entries.
    if (operation == SQLITE_INSERT || newRowid != oldRowid)
        before_.try_emplace(RowKey{schema, table, newRowid}); // not there before, unless already known
}

int RowChangeWatch::schemaVersion() const
{
    const std::shared_ptr<SqlStatement> pragma = connection_.statement(QStringLiteral("PRAGMA schema_version"));
    // Stays -1 when the version cannot be read, which anythingChanged() takes as a change.
    int version = -1;
    if (pragma->ok() && sqlite3_step(pragma->get()) == SQLITE_ROW)
        version = sqlite3_column_int(pragma->get(), 0);
    if (pragma->ok())
        sqlite3_reset(pragma->get());
    return version;
}

std::optional<QString> RowChangeWatch::rowReader(const QString& schema, const QString& table) const
{
    // A column of the table may carry one of the rowid's names and hide it; the first free name
    // addresses the rowid. A table without a rowid has none of them free or fails the statement.
    const std::shared_ptr<SqlStatement> columns = connection_.statement(
        QStringLiteral("PRAGMA ") + sqlName(schema) + QStringLiteral(".table_xinfo(") + sqlName(table) + u')');
    if (!columns->ok())
        return std::nullopt;
    QStringList taken;
    while (sqlite3_step(columns->get()) == SQLITE_ROW)
        taken << columnText(columns->get(), 1).toLower();
    sqlite3_reset(columns->get());
    for (const char* name : {"rowid", "_rowid_", "oid"})
        if (!taken.contains(QLatin1String(name)))
            return QStringLiteral("SELECT * FROM ") + sqlName(schema) + u'.' + sqlName(table)
                + QStringLiteral(" WHERE ") + QLatin1String(name) + QStringLiteral("=?");
    return std::nullopt;
}

bool RowChangeWatch::holdsAgain(const QString& reader, int64_t rowid, const Before& before) const
{
    const std::shared_ptr<SqlStatement> read = connection_.statement(reader);
    if (!read->ok())
        return false;
    sqlite3_stmt* row = read->get();
    sqlite3_bind_int64(row, 1, rowid);
    bool same = false;
    const int step = sqlite3_step(row);
    // No row now is right only if there was none before; a step that fails matches neither branch
    // and leaves same false.
    if (step == SQLITE_DONE) {
        same = !before;
    } else if (step == SQLITE_ROW && before && sqlite3_column_count(row) == int(before->size())) {
        same = true;
        for (int c = 0; same && c < int(before->size()); ++c)
            same = holdsExactly(row, c, (*before)[size_t(c)].get());
    }
    // The read stops at its first row, so without the reset the statement would stay active on the
    // connection.
    sqlite3_reset(row);
    sqlite3_clear_bindings(row);
    return same;
}

bool RowChangeWatch::anythingChanged() const
{
    // The test for a negative version is needed besides the comparison: two failed readings give
    // -1 twice and would look equal.
    if (!watching() || unknowable_ || schemaVersion() != schemaVersion_ || schemaVersion_ < 0)
        return true;
    // Keeps the reading statement's text for each table, so that a table with many written rows
    // has its columns looked up once.
    std::map<std::pair<QString, QString>, std::optional<QString>> readers;
    for (const auto& [key, before] : before_) {
        const auto& [schema, table, rowid] = key;
        auto reader = readers.find({schema, table});
        if (reader == readers.end())
            reader = readers.emplace(std::pair{schema, table}, rowReader(schema, table)).first;
        if (!reader->second || !holdsAgain(*reader->second, rowid, before))
            return true;
    }
    return false;
}

} // namespace platform
