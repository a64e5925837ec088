#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace platform {

class Connection;

// Remembers what each row a connection writes held before its first write since the watch
// began, so that the writes can be judged by what they came to: a redraw that sets a figure's
// scale to 0 and then computes the same scale again has stored nothing new. Watches nest as
// scoped objects do: the inner one ends first. A watch sees the rows of the database's tables;
// what else a write may touch (the engine's counters and statistics, settings made by pragmas,
// temporary tables) it does not see, and its caller must not write such things.
class RowChangeWatch {
public:
    explicit RowChangeWatch(Connection& connection);
    ~RowChangeWatch();
    RowChangeWatch(const RowChangeWatch&) = delete;
    RowChangeWatch& operator=(const RowChangeWatch&) = delete;

    // True unless every row written since the watch began holds again exactly what it held then
    // (a row added and removed again counts as never there) and the tables are as they were.
    // Anything that cannot be checked counts as a change.
    bool anythingChanged() const;

private:
    using OwnedValue = std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>;
    // Schema, table and rowid of a row.
    using RowKey = std::tuple<QString, QString, int64_t>;
    // The row's values before its first write; none when the row was not there.
    using Before = std::optional<std::vector<OwnedValue>>;

    static void onWrite(void* watch, sqlite3* db, int operation, const char* schema, const char* table,
                        long long oldRowid, long long newRowid) noexcept;
    void remember(sqlite3* db, int operation, const QString& schema, const QString& table, int64_t oldRowid,
                  int64_t newRowid);
    // The statement that reads a row of the table by its rowid, or none for a table without one.
    std::optional<QString> rowReader(const QString& schema, const QString& table) const;
    bool holdsAgain(const QString& reader, int64_t rowid, const Before& before) const;
    bool watching() const;
    int schemaVersion() const;

    Connection& connection_;
    unsigned long session_;
    sqlite3* db_;
    int schemaVersion_;
    RowChangeWatch* outer_;   // installed last: nothing after it may fail
    bool unknowable_ = false; // a write whose former row could not be kept
    std::map<RowKey, Before> before_;
};

} // namespace platform
