/*
 * Rewrites cell texts from a logger file into forms the grid can read. Each function takes one
 * text and returns the new one, keeping no state. For dates and times, datePartsOf or timePartsOf
 * finds the positions in the pattern once, and joinedParts then applies them to the cells.
 */
#include "grid/LoggerCleanup.h"

#include "platform/Conversions.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"
#include "platform/Value.h"

#include <algorithm>
#include <cmath>

namespace grid::logger {

namespace {

// Gives the first position of each mark in the order of `marks`, not of the pattern; a single
// absent mark makes the whole result none.
std::optional<std::array<qsizetype, 3>> partsOf(const QString& pattern, const std::array<QString, 3>& marks)
{
    std::array<qsizetype, 3> parts{};
    for (size_t i = 0; i < marks.size(); ++i) {
        parts[i] = pattern.indexOf(marks[i]);
        if (parts[i] < 0)
            return std::nullopt;
    }
    return parts;
}

} // namespace

// Cuts by length alone, without comparing the characters. With prefix "T=" and suffix "C",
// "T=12.5C" becomes "12.5". A text no longer than the affix keeps it, so the result is empty only
// for an empty cell.
QString withoutAffixes(const QString& cell, const QString& prefix, const QString& suffix)
{
    QString text = cell;
    if (!prefix.isEmpty() && text.size() > prefix.size())
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.size() > suffix.size())
        text.chop(suffix.size());
    return text;
}

std::optional<std::array<qsizetype, 3>> datePartsOf(const QString& pattern)
{
    const qsizetype fourDigitYear = pattern.indexOf(u"JJJJ");
    std::optional<std::array<qsizetype, 3>> parts =
        partsOf(pattern, {QStringLiteral("TT"), QStringLiteral("MM"), QStringLiteral("JJ")});
    // Moves on to the last two digits of the year: in "TT.MM.JJJJ" the year starts at 6, so 8 is
    // stored and "31.12.2024" yields "24".
    if (parts && fourDigitYear >= 0)
        (*parts)[2] = fourDigitYear + 2;
    return parts;
}

std::optional<std::array<qsizetype, 3>> timePartsOf(const QString& pattern)
{
    return partsOf(pattern, {QStringLiteral("hh"), QStringLiteral("mm"), QStringLiteral("ss")});
}

QString joinedParts(const QString& cell, const std::array<qsizetype, 3>& parts, QChar separator)
{
    // Put together in place: the clean-up rewrites every date and time of the file.
    std::array<QChar, 8> joined;
    auto end = joined.begin();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            *end++ = separator;
        const QStringView part = QStringView(cell).mid(parts[i], 2);
        // Three parts of at most two characters and two separators fill the eight places exactly.
        // A cell too short for a position gives a shorter or empty part, never more.
        end = std::copy(part.begin(), part.end(), end);
    }
    const QStringView result(joined.data(), end - joined.begin());
    return result == cell ? cell : result.toString();
}

QString withLeadingZero(const QString& cell)
{
    // Looked at character by character: every imported cell passes here.
    const qsizetype mark = cell.startsWith(u'-') ? 1 : 0;
    // Only a mark right at the start, or right after a minus, is completed: ".5" becomes "0.5" and
    // "-,5" becomes "-0.5", with a point in either case.
    if (cell.size() <= mark || (cell[mark] != u'.' && cell[mark] != u','))
        return cell;
    return (mark == 1 ? QStringLiteral("-0.") : QStringLiteral("0.")) + cell.mid(mark + 1);
}

QString inUserNotation(const QString& cell)
{
    const qsizetype point = cell.indexOf(u'.');
    const qsizetype comma = cell.indexOf(u',');
    // The earlier of point and comma, or the only one present, or -1 when there is neither.
    const qsizetype mark = point < 0 ? comma : comma < 0 ? point : std::min(point, comma);
    const QChar separator = platform::userLocale().decimalSeparator;
    if (mark < 0 || cell[mark] == separator)
        return cell;
    QString text = cell;
    text[mark] = separator;
    // The swap is kept only if the result reads as a number, so other texts that contain a point
    // or comma come back unchanged.
    return platform::parseNumber(text) ? text : cell;
}

QString scaled(const QString& cell, float factor)
{
    const float value = platform::toSingle(platform::Value::fromText(cell)) * factor;
    // Rounds to three decimals, with exact halves going to the even neighbour in the default
    // rounding mode: 0.0625 gives 62.5 thousandths and becomes 0.062.
    const double thousandths = std::nearbyint(double(value) * 1000) / 1000;
    return platform::toText(platform::Value::fromSingle(float(thousandths)));
}

} // namespace grid::logger
