#pragma once

#include <QString>

namespace platform {

class Connection;

// A nestable transaction (an SQLite savepoint): begins when constructed and rolls back when
// destroyed unless commit() was called. Rolling back leaves the file untouched. Ending an outer
// transaction ends the inner ones with it; an inner one ended that way, or one whose connection
// was closed since, does nothing more when it is destroyed, and its commit() is refused.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    // Whether this transaction's savepoint is still open on the connection.
    bool stillOpen() const;
    void end();

    Connection& connection_;
    unsigned long serial_; // never used again by the connection, also after it closed
    bool outermost_;
    QString name_;
};

} // namespace platform
