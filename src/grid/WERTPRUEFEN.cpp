/*
 * Turns the outcome of cellValueWarning into a bool: no warning means true, and a warning is put
 * before the user in a message box before false is returned.
 */
#include "grid/WERTPRUEFEN.h"

#include "grid/CellValueCheck.h"

#include "platform/MessageBox.h"

#include <optional>

namespace grid {

bool WERTPRUEFEN(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime, const QString& caption)
{
    const std::optional<QString> warning = cellValueWarning(text, lower, upper, wholeNumber, dateOrTime);
    if (!warning)
        return true;
    platform::msgBox(*warning, platform::Buttons::OKOnly, platform::Icon::Exclamation,
                     QStringLiteral("MSFlexGrid / ") + caption);
    return false;
}

} // namespace grid
