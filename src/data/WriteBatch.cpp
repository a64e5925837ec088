#include "data/WriteBatch.h"

#include "platform/Connection.h"

WriteBatch::WriteBatch(platform::Connection* connection)
{
    // Without an open connection there is nothing to group; the transfer fails on its own.
    if (!connection || !connection->isOpen())
        return;
    try {
        transaction_.emplace(*connection);
    } catch (...) {
        // Without the grouping every row is stored on its own, which is slower but just as right.
    }
}

WriteBatch::~WriteBatch()
{
    if (!transaction_)
        return;
    try {
        transaction_->commit();
    } catch (...) {
        // The transaction's own destructor rolls back; the next statement reports the state.
    }
}
