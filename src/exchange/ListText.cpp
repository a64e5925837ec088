#include "exchange/ListText.h"

#include "platform/Conversions.h"

namespace exchange {

QString listText(const platform::Value& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::toText(value);
}

} // namespace exchange
