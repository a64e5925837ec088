/*
 * Builds Arial fonts from a fractional point size and a weight, and turns null and empty values
 * alike into an empty text without converting them.
 */
#include "exchange/DialogLook.h"

#include "platform/Conversions.h"

#include <QFont>

namespace exchange {

QFont arialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString listText(const platform::Value& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::toText(value);
}

} // namespace exchange
