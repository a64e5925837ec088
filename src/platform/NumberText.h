#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Numbers to and from text in the user's locale (platform::userLocale()), as the platform reads
// and writes them.
namespace platform {

inline constexpr int DoubleDigits = 15; // significant digits a Double shows
inline constexpr int SingleDigits = 7;  // significant digits a Single shows

bool isAsciiDigit(QChar c);

// Strict number parsing: optional sign, digits with at most one locale decimal separator,
// optional exponent; surrounding blanks allowed; no group separators; finite results only.
std::optional<double> parseNumber(const QString& text);
// The same, raising 13 for a text that is no number and 6 for one beyond the double range.
double numberFromText(const QString& text);

// The platform's general number text: up to `significant` digits, no trailing zeros, and the
// exponent form once the decimal exponent reaches `significant` or falls below -4.
QString generalNumberText(double value, int significant);
// Fixed decimals, halves away from zero on the decimal digits the value shows (rounded to
// `significant` digits first), so 2.675 gives "2.68" although its binary value lies below.
QString fixedNumberText(double value, int significant, int decimals);

} // namespace platform
