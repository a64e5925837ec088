#pragma once

#include "platform/Transaction.h"

#include <optional>

namespace platform {
class Connection;
}

// Groups the row writes of one transfer into one (nested) transaction for speed, and commits
// whatever was written when it ends, failure or not: a transfer that fails half-way keeps the
// rows it stored before the failure. Callers that want all or nothing wrap their own
// transaction around it and roll that back.
class WriteBatch {
public:
    explicit WriteBatch(platform::Connection* connection);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

private:
    std::optional<platform::Transaction> transaction_;
};
