#pragma once

#include "platform/Value.h"

#include <QHash>
#include <QString>
#include <vector>

struct sqlite3;

namespace platform {

// A column as the database declares it, mapped to the value kind the program reads and writes.
struct ColumnInfo {
    QString name;
    QString declared; // as written in the schema, e.g. "VARCHAR(8)"
    Value::Kind kind = Value::Kind::Text;
    int maxLength = 0; // text columns: the most characters stored, 0 = unlimited
};

// The one place where declared column types become value kinds.
ColumnInfo describeColumn(const QString& name, const QString& declared);

// Declared columns of the tables of one database, read once per table.
class ColumnCatalog {
public:
    explicit ColumnCatalog(sqlite3* db);

    // Columns of a table in their order; empty when the table does not exist.
    const std::vector<ColumnInfo>& columns(const QString& table);
    const ColumnInfo* find(const QString& table, const QString& column);
    void forget();
    // Changes whenever the declarations may have changed and differs between catalogs, so a
    // copy taken from a catalog is known to be current by its generation alone.
    unsigned long long generation() const { return generation_; }

private:
    sqlite3* db_;
    QHash<QString, std::vector<ColumnInfo>> tables_;
    unsigned long long generation_;
};

} // namespace platform
