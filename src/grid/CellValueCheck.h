#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace grid {

// What a committed cell text is checked for, chosen by its column's kind and limits.
struct CellCheck {
    bool wholeNumber = false;
    bool dateOrTime = false;
    QString captionPrefix; // names the column in the warning's title
};

// Index, value and combo columns are checked only when their lower limit lies below the upper
// one; date and time columns always. None: the text is taken as it is.
std::optional<CellCheck> cellCheckFor(int16_t columnKind, float lower, float upper);

// The warning for a text that may not be stored, or none when it may. Trims the blanks off
// `text` in place. A number beyond the single-precision range raises the overflow error.
std::optional<QString> cellValueWarning(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime);

} // namespace grid
