#include "grid/DateText.h"

#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace grid {

std::optional<platform::Value::DateTime> readDateOrTime(const QString& text)
{
    try {
        return platform::toDate(platform::Value::fromText(text));
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

} // namespace grid
