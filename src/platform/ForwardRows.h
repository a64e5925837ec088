#pragma once

#include "platform/Connection.h"
#include "platform/Value.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform {

class SqlStatement;

// The rows of a SELECT read one after the other straight from the engine, each value as a
// Recordset reads it, without keeping any row: for a caller that goes through a long selection
// once and keeps only what it needs of each row. A text the engine refuses is the run-time error
// of Connection::acceptedStatement; a row the engine cannot read is its error at next().
class ForwardRows {
public:
    using Parameters = std::vector<Value>;

    ForwardRows(const QString& sql, Connection& connection, const Parameters& parameters = {});
    ~ForwardRows();
    ForwardRows(const ForwardRows&) = delete;
    ForwardRows& operator=(const ForwardRows&) = delete;

    // Moves to the next row, the first one at the first call; false after the last, and from then on.
    bool next();
    // The position of the column of that name, regardless of case; err::ItemNotFound when none.
    int column(const QString& name) const;
    // The value of the column in the current row, in the column's own type or Null.
    Value value(int column) const;

private:
    struct Column {
        QString name;
        bool declared;
        Value::Kind kind;
    };

    std::shared_ptr<SqlStatement> statement_;
    std::vector<Column> columns_;
    bool onRow_ = false;
    bool ended_ = false;
};

} // namespace platform
