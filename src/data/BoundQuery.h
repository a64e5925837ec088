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
    // The same for a text that already holds its placeholders: only the parameter is appended.
    // Returns whether the value takes a placeholder.
    bool appendParameter(const platform::Value& value);
    // Whether the value is a parameter: Empty and Null are none.
    static bool takesPlaceholder(const platform::Value& value) { return !value.isEmpty() && !value.isNull(); }
};

} // namespace data
