#include "platform/Transaction.h"

#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/SqlStatement.h"

namespace platform {

namespace {

// The statements of a transaction come again and again (every value written is a transaction of
// its own): each runs as the connection's kept statement of its text.
void run(Connection& connection, const QString& sql)
{
    const std::shared_ptr<SqlStatement> statement = connection.statement(sql);
    if (!statement->ok())
        throw RuntimeError(err::SqlRejected, statement->error());
    statement->run();
}

} // namespace

// A savepoint is named by its depth: names need only tell apart the savepoints open at once.
Transaction::Transaction(Connection& connection)
    : connection_(connection), outermost_(!connection.inTransaction()),
      depth_(outermost_ ? 1 : connection.savepointDepth_ + 1), name_(QStringLiteral("sx_savepoint_%1").arg(depth_))
{
    run(connection_, QStringLiteral("SAVEPOINT ") + name_);
    connection_.savepointDepth_ = depth_;
}

Transaction::~Transaction()
{
    if (!open_ || !connection_.isOpen())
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
    run(connection_, QStringLiteral("RELEASE ") + name_);
    end();
}

void Transaction::end()
{
    open_ = false;
    connection_.savepointDepth_ = depth_ - 1;
}

} // namespace platform
