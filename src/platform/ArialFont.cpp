/*
 * Makes an Arial font from a point size, which may be fractional.
 */
#include "platform/ArialFont.h"

namespace platform {

QFont arialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace platform
