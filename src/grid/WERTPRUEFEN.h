#pragma once

#include <QString>

namespace grid {

// Checks the text and shows the warning, titled after the column, when it fails. Trims the
// blanks off `text` in place.
bool WERTPRUEFEN(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime, const QString& caption);

} // namespace grid
