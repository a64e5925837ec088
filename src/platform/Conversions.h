#pragma once

#include "platform/DateText.h"
#include "platform/NumberText.h"
#include "platform/Value.h"

#include <QString>

// The platform's conversions between values, under the user's locale (platform::userLocale()).
// Every failure is a RuntimeError with the platform's number: 94 for Null, 13 for a value that
// does not convert, 6 for a number beyond the target's range.
namespace platform {

QString toText(const Value& v);         // numbers in the locale's notation, dates in its short forms
QString textOrNothing(const Value& v);  // toText, with Null as the empty text
QString singleText(float value);        // a single as toText writes it, shortest digits that read back
double toDouble(const Value& v);        // Empty is 0, True is -1
float toSingle(const Value& v);         // overflow beyond the single range
int16_t toInt16(const Value& v);        // halves round to even, overflow beyond 16 bits
int32_t toInt32(const Value& v);        // halves round to even, overflow beyond 32 bits
bool toBool(const Value& v);            // any non-zero number is True
Value::DateTime toDate(const Value& v); // from a date, a number, or a text in the locale's or ISO form

// The Format patterns the program uses: "#0", "#0.0", "#0.00", "#0.000", "0.00", "0", "####0",
// "dd/mm/yy", "dd.mm.yy", "hh:mm:ss", "hh:mm". Numbers round half away from zero and use the
// locale's decimal separator; "/" and ":" stand for the locale's date and time separators.
QString format(const Value& v, const QString& pattern);
QString format(double number, const QString& pattern);

} // namespace platform
