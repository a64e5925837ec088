#pragma once

#include "platform/Value.h"

#include <QString>
#include <utility>
#include <vector>

namespace data {

// One row read whole: the value of each of its columns under the name the statement gives it.
class RowValues {
public:
    void add(QString column, platform::Value value);
    // The column's value, its name matched whatever its case, as a recordset matches it; null
    // when the row has no such column.
    const platform::Value* find(const QString& column) const;

private:
    std::vector<std::pair<QString, platform::Value>> columns_;
};

} // namespace data
