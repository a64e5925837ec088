#include "data/WriteBatch.h"

#include "platform/Connection.h"

namespace data {

WriteBatch::WriteBatch(platform::Connection* connection)
{
    // Without an open connection there is nothing to group; the transfer fails on its own. Inside
    // a transaction of the caller the rows are grouped already, and a savepoint of their own could
    // only be released, never refused, so it would change nothing.
    if (!connection || !connection->isOpen() || connection->inTransaction())
        return;
    try {
        transaction_.emplace(*connection);
    } catch (...) {
        // Without the grouping every row is stored on its own, which is slower but just as right.
    }
}

WriteBatch::~WriteBatch()
{
    try {
        commit();
    } catch (...) {
        // The transfer has already reported its failure; the transaction has rolled back.
    }
}

void WriteBatch::commit()
{
    if (!transaction_)
        return;
    try {
        transaction_->commit();
    } catch (...) {
        // Refused: the rows go back, so a later retry cannot store what was reported as failed.
        transaction_.reset();
        throw;
    }
    transaction_.reset();
}

} // namespace data
