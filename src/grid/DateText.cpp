#include "grid/DateText.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace grid {

std::optional<platform::Value::DateTime> readDateOrTime(const QString& text)
{
    // Empty cells are common in a readings grid; they need no failed conversion.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        return platform::toDate(platform::Value::fromText(text));
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace grid
