/*
 * Decides whether a text typed into a cell may be stored. cellCheckFor turns a column's kind and
 * limits into the settings that cellValueWarning takes as its arguments; the latter trims the
 * text, then tests it as a date or as a number and answers with the message for the first test
 * that fails.
 */
#include "grid/CellValueCheck.h"

#include "grid/ColumnModel.h"

#include "platform/Conversions.h"
#include "platform/DateText.h"

#include <cmath>

namespace grid {

namespace {

// Cuts only the space character; tabs and other white space stay and go on to the parsing.
QString withoutOuterBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

} // namespace

std::optional<CellCheck> cellCheckFor(int16_t columnKind, float lower, float upper)
{
    // Equal or reversed limits mean no limits. The pair 0 and 0, which limitsOf gives for a
    // missing limit, therefore leaves the full single-precision range in place.
    const bool limited = lower < upper;
    CellCheck check;
    switch (columnKind) {
    case kind::Date:
        check.dateOrTime = true;
        check.captionPrefix = QStringLiteral("Datumsspalte ");
        return check;
    case kind::Time:
        check.dateOrTime = true;
        check.captionPrefix = QStringLiteral("Uhrzeitspalte ");
        return check;
    case kind::IndexLevel1:
    case kind::IndexLevel2:
    case kind::IndexLevel3:
        // Without limits an index column accepts fractions too.
        check.wholeNumber = limited;
        check.captionPrefix = QStringLiteral("Indexspalte ");
        break;
    case kind::Combo:
        if (!limited)
            return std::nullopt;
        check.captionPrefix = QStringLiteral("Spalte ");
        break;
    default:
        check.captionPrefix = QStringLiteral("Spalte ");
        break;
    }
    if (limited) {
        check.lower = lower;
        check.upper = upper;
    }
    return check;
}

std::optional<QString> cellValueWarning(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime)
{
    text = withoutOuterBlanks(text);
    // An empty or all-blank text passes under every check, so a cell can be cleared.
    if (text.isEmpty())
        return std::nullopt;
    if (dateOrTime) {
        if (platform::parseDateText(text))
            return std::nullopt;
        return QStringLiteral("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
    }
    const std::optional<double> number = platform::parseNumber(text);
    if (!number)
        return QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!");
    // Compared in single precision like the limits: a typed 0.1 becomes the same float as a limit
    // of 0.1 and passes, where the double could fall just outside. Both limits belong to the
    // range.
    const float x = platform::toSingle(platform::Value::fromDouble(*number));
    if (x < lower || x > upper)
        return QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: ") + platform::singleText(lower)
            + QStringLiteral(", Maximum: ") + platform::singleText(upper);
    if (wholeNumber && x != std::floor(x))
        return QStringLiteral("Eingegeber Wert ist keine ganze Zahl!");
    return std::nullopt;
}

} // namespace grid
