#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

namespace grid {

// What a committed cell text is checked for, chosen by its column's kind and limits.
struct CellCheck {
    bool wholeNumber = false;
    bool dateOrTime = false;
    QString captionPrefix; // names the column in the warning's title
    // The range a number must lie in; without the column's limits every single-precision number.
    float lower = std::numeric_limits<float>::lowest();
    float upper = std::numeric_limits<float>::max();
};

// Date and time columns are checked for a date or a time. Index, value and elapsed-time columns
// are always checked for a number in the user's notation, so a typed value never reaches the
// cell as a text the readings cannot use; only when their lower limit lies below the upper one
// also for that range, and an index column for a whole number. A combo column, whose items may
// be any texts, is checked only with limits. None: the text is taken as it is.
std::optional<CellCheck> cellCheckFor(int16_t columnKind, float lower, float upper);

// The warning for a text that may not be stored, or none when it may. Trims the blanks off
// `text` in place. A number beyond the single-precision range raises the overflow error.
std::optional<QString> cellValueWarning(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime);

} // namespace grid
