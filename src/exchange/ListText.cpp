#include "exchange/ListText.h"

#include "platform/Conversions.h"

namespace exchange {

// A value formatted without a pattern already reads as the empty text when there is none.
QString listText(const platform::Value& value) { return platform::format(value, QString()); }

} // namespace exchange
