#pragma once

#include "platform/ColumnCatalog.h"
#include "platform/Connection.h"
#include "platform/Value.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace platform {

class Recordset;
class SqlStatement;

// One column of the current row. Reading gives the value in the column's own type or Null;
// writing converts to the column's declared type at once (a value that does not convert is a
// run-time error and changes nothing).
class Field {
public:
    Value value() const;
    void setValue(const Value& v);
    Field& operator=(const Value& v);
    operator Value() const { return value(); }
    const QString& Name() const;

private:
    friend class Recordset;
    Field(Recordset& set, int column) : set_(set), column_(column) { }
    Recordset& set_;
    int column_;
};

// A static recordset with optimistic locking, opened from a SELECT: the rows are read into
// memory at Open. Changes are written row by row at Update, only the columns that were set,
// so another recordset's updates of other columns of the same row survive.
class Recordset {
public:
    // The parameters (? in the text) are bound by their own kinds (see SqlStatement::bind): a text
    // asked for again with other values is the connection's kept statement.
    using Parameters = std::vector<Value>;

    Recordset();
    Recordset(const QString& sql, Connection& connection, const Parameters& parameters = {});
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void Open(const QString& sql, Connection& connection, const Parameters& parameters = {});
    void Close();
    bool isOpen() const { return connection_ != nullptr; }
    const QString& Source() const { return sql_; }

    bool eof() const; // the platform's EOF (a macro name in C++)
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    int RecordCount() const;

    Field Fields(const QString& name);
    Field Fields(int position);
    int FieldCount() const { return static_cast<int>(columns_.size()); }

    void AddNew();
    void Update();
    void Delete();

private:
    friend class Field;
    struct Column {
        QString name;     // as the statement names it
        QString origin;   // the base column, empty for an expression
        bool declared;    // false: read by the stored value's own class
        Value::Kind kind; // the kind its declaration reads as
    };
    // A column's declaration as its table declares it, looked up at the first write.
    struct Declaration {
        bool lookedUp = false;
        std::optional<ColumnInfo> info; // empty: no base column, so not writable
    };
    // The text that writes a row, by whether it adds the row and which columns it sets.
    struct WriteText {
        bool isNew;
        std::vector<bool> written; // by column
        QString sql;
    };
    // A row's values are columns_.size() consecutive values of values_, in the row's place.
    struct Row {
        long long rowid = 0;
        std::vector<bool> dirty;    // by column; empty until a value is set
        bool pendingInsert = false; // added and not yet written
        bool deleted = false;
    };

    Value value(int column) const;
    void assign(int column, const Value& v);
    int columnIndex(const QString& name);
    const ColumnInfo* declaration(int column);
    std::size_t currentRow() const;
    Value* valuesOf(std::size_t row);
    void requireOpen() const;
    sqlite3* writableDatabase() const;
    void skipDeleted();
    void writeCurrentRow();
    void writeRow(std::size_t row);
    QString writeText(bool isNew, const std::vector<bool>& written);
    void readRows(SqlStatement& statement, const Parameters& parameters);
    std::shared_ptr<SqlStatement> writeStatement(const QString& sql);

    Connection* connection_ = nullptr;
    unsigned long session_ = 0; // the connection's session the rows were read in
    QString sql_;
    QString table_; // the single table this set reads from, empty when not updatable
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    // The values of all rows in one block: reading a row costs no allocation of its own.
    std::vector<Value> values_;
    int position_ = 0;
    std::vector<Declaration> declarations_;
    unsigned long long declarationsGeneration_ = 0; // of the catalog they were taken from
    std::vector<WriteText> writeTexts_;
    // The names asked for since Open, as asked, with the column each found: a loop over the rows
    // asks for the same names on every row.
    std::vector<std::pair<QString, int>> resolvedNames_;
};

} // namespace platform
