#include "platform/Transaction.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

#include <algorithm>

namespace platform {

namespace {

// The statements of a transaction come again and again (every value written is a transaction of
// its own): each runs as the connection's kept statement of its text.
void run(Connection& connection, const QString& sql) { connection.acceptedStatement(sql)->run(); }

} // namespace

// A savepoint is named by its depth, so the same few texts serve every transaction: the names
// need only tell apart the savepoints open at once, which the connection's list keeps in order.
Transaction::Transaction(Connection& connection)
    : connection_(connection), serial_(connection.lastSavepoint_ + 1), outermost_(!connection.inTransaction()),
      name_(QStringLiteral("sx_savepoint_%1").arg(outermost_ ? 1 : connection.savepoints_.size() + 1))
{
    if (outermost_)
        connection_.savepoints_.clear();
    run(connection_, QStringLiteral("SAVEPOINT ") + name_);
    connection_.lastSavepoint_ = serial_;
    connection_.savepoints_.push_back(serial_);
}

Transaction::~Transaction()
{
    if (!stillOpen())
        return;
    try {
        // Releasing the outermost savepoint would commit, writing the restored pages back with
        // their disk syncs; ending the transaction leaves the file as it was.
        if (outermost_) {
            run(connection_, QStringLiteral("ROLLBACK"));
        } else {
            run(connection_, QStringLiteral("ROLLBACK TO ") + name_);
            run(connection_, QStringLiteral("RELEASE ") + name_);
        }
    } catch (...) {
        // A destructor must not throw; the connection reports its state on the next statement.
    }
    end();
}

void Transaction::commit()
{
    if (!stillOpen())
        throw RuntimeError(err::SqlRejected, QStringLiteral("no such savepoint: ") + name_);
    run(connection_, QStringLiteral("RELEASE ") + name_);
    end();
}

bool Transaction::stillOpen() const
{
    const auto& open = connection_.savepoints_;
    return std::find(open.begin(), open.end(), serial_) != open.end();
}

void Transaction::end()
{
    auto& open = connection_.savepoints_;
    open.erase(std::find(open.begin(), open.end(), serial_), open.end());
}

} // namespace platform
