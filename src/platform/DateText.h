#pragma once

#include "platform/Value.h"

#include <QString>
#include <optional>

// Dates and times as the platform counts them (days since 1899-12-30, the fraction the time of
// day) and their texts: ISO-8601 in the database files, the short forms of the user's locale
// (platform::userLocale()) on screen. Years run from 100 to 9999.
namespace platform {

// Throws 13 for an impossible date or time.
Value::DateTime makeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
std::optional<Value::DateTime> parseIsoDateTime(const QString& text); // "2003-03-12", "14:05:30" or both
QString isoDate(Value::DateTime d);                                   // "2003-03-12"
QString isoTime(Value::DateTime d);                                   // "14:05:30"
// The date alone at midnight, the time alone on the origin day, otherwise both: "2003-03-12 14:05:30".
QString isoDateTime(Value::DateTime d);

bool isDayInRange(double wholeDays);
Value::DateTime checkedSerial(double serial); // throws 6 for a day out of range

// The locale's short date and long time; a time of day alone on the origin day, no time at midnight.
QString localeDateTimeText(Value::DateTime d);
// A text in the locale's short date and time forms or the ISO forms; nothing when it is none.
std::optional<Value::DateTime> parseDateText(const QString& input);
// One of the patterns "dd/mm/yy", "dd.mm.yy", "hh:mm:ss" and "hh:mm".
QString formatDate(Value::DateTime d, const QString& pattern);

} // namespace platform
