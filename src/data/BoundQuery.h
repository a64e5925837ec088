#pragma once

#include "platform/Value.h"

#include <QString>
#include <vector>

namespace data {

// An SQL text whose values are parameters, so the same text serves every record and every
// criterion value, and the connection prepares it once.
struct BoundQuery {
    QString sql;
    std::vector<platform::Value> parameters; // for the ? in the text, in their order

    // Appends the value as a parameter. Empty and Null append nothing, leaving the comparison
    // incomplete: the engine refuses the text, as it refused such a value written out.
    void appendValue(const platform::Value& value);
};

} // namespace data
