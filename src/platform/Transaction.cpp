#include "platform/Transaction.h"

#include "platform/Connection.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> savepointCounter{0};
}

Transaction::Transaction(Connection& connection)
    : connection_(connection), name_(QStringLiteral("sx_savepoint_%1").arg(++savepointCounter))
{
    connection_.Execute(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction()
{
    if (!open_ || !connection_.isOpen())
        return;
    try {
        connection_.Execute(QStringLiteral("ROLLBACK TO ") + name_);
        connection_.Execute(QStringLiteral("RELEASE ") + name_);
    } catch (...) {
        // A destructor must not throw; the connection reports its state on the next statement.
    }
}

void Transaction::commit()
{
    connection_.Execute(QStringLiteral("RELEASE ") + name_);
    open_ = false;
}

} // namespace platform
