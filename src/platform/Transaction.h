#pragma once

#include <QString>

namespace platform {

class Connection;

// A nestable transaction (an SQLite savepoint): begins when constructed and rolls back when
// destroyed unless commit() was called. Rolling back leaves the file untouched.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    void end();

    Connection& connection_;
    bool outermost_;
    int depth_;
    QString name_;
    bool open_ = true;
};

} // namespace platform
