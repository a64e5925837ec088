#include "grid/DateText.h"

#include "platform/DateText.h"

namespace grid {

std::optional<platform::Value::DateTime> readDateOrTime(const QString& text)
{
    // What converting the text to a date gives, without a run-time error for each cell that is
    // none: a refresh reads every date and time cell, and many are empty.
    return platform::parseDateText(text);
}

} // namespace grid
