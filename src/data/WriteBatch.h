#pragma once

#include "platform/Transaction.h"

#include <optional>

namespace platform {
class Connection;
}

namespace data {

// Groups the row writes of one transfer into one (nested) transaction for speed. A transfer
// that succeeds calls commit() and fails when the commit is refused, since its rows are then
// rolled back. A transfer that fails half-way keeps the rows it stored before the failure: the
// batch commits them when it ends without commit(). Callers that want all or nothing wrap their
// own transaction around it and roll that back.
class WriteBatch {
public:
    explicit WriteBatch(platform::Connection* connection);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Throws the run-time error of a refused commit.
    void commit();

private:
    std::optional<platform::Transaction> transaction_;
};

} // namespace data
