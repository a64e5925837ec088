#pragma once

#include "platform/Value.h"

#include <QString>

namespace data {

// A criterion value as it stands in an SQL text. Whole numbers print as their digits, other
// numbers in the C notation, Booleans as true/false; texts and dates pass the one quoting
// function, so no value can change the statement. Empty and Null give an empty text, which
// leaves the comparison incomplete: the engine refuses it, as it refused such a value before.
QString sqlLiteral(const platform::Value& value);

} // namespace data
