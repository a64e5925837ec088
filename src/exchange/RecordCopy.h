#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Connection;
}

// Copying test records between two project databases. Failures are run-time errors; the caller
// holds the target's transaction, so a record arrives whole or not at all.
namespace exchange {

// The identifier (KEN) of a record; err::NoCurrentRecord when the record is gone.
QString identifierOf(platform::Connection& db, int32_t id);

// The id of the database's test record with this identifier, compared as the database compares
// identifiers; none when there is none. The multiple-evaluation record (id 0) is no test record.
std::optional<int32_t> recordNamed(platform::Connection& db, const QString& KEN);

// Writes records of the source into the target, each row of the record tables under the new id,
// every value into the column of its name, converted as the target declares it and otherwise
// unchanged. Rows the target already holds under that id stay. The statements are prepared once
// for all the records of one copying; both connections stay open while the copier lives.
class RecordCopier {
public:
    RecordCopier(platform::Connection& source, platform::Connection& target);
    ~RecordCopier();
    RecordCopier(const RecordCopier&) = delete;
    RecordCopier& operator=(const RecordCopier&) = delete;

    void copy(int32_t oldId, int32_t newId);

private:
    struct TableCopy;
    std::vector<std::unique_ptr<TableCopy>> tables_;
};

} // namespace exchange
