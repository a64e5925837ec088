#pragma once

#include <QString>
#include <array>
#include <optional>

// How the values of an imported logger file are cleaned up, cell by cell.
namespace grid::logger {

// Cuts as many leading characters as the prefix has and as many trailing ones as the suffix
// has, each only from a cell longer than it; the characters are not compared.
QString withoutAffixes(const QString& cell, const QString& prefix, const QString& suffix);

// Where the three two-character parts of a date ("TT", "MM", "JJ", or the last two digits of
// "JJJJ") or a time ("hh", "mm", "ss") stand in the pattern; none when one is missing.
std::optional<std::array<qsizetype, 3>> datePartsOf(const QString& pattern);
std::optional<std::array<qsizetype, 3>> timePartsOf(const QString& pattern);
// The three parts of a cell joined by the separator ("12.03.03", "10:05:00").
QString joinedParts(const QString& cell, const std::array<qsizetype, 3>& parts, QChar separator);

// A leading decimal mark gets its zero: ".5" becomes "0.5", "-,25" becomes "-0.25".
QString withLeadingZero(const QString& cell);
// A number written with "." or "," as its decimal mark, in the user's notation; any other text
// as it is.
QString inUserNotation(const QString& cell);
// The cell's number times the factor, to the nearest thousandth (halves to even), in the user's
// notation; a cell that is no number raises error 13.
QString scaled(const QString& cell, float factor);

} // namespace grid::logger
