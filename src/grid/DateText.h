#pragma once

#include "platform/Value.h"

#include <QString>
#include <optional>

namespace grid {

// A cell text read as a date, a time or both in the user's locale; none when it is no such text.
std::optional<platform::Value::DateTime> readDateOrTime(const QString& text);

} // namespace grid
