#include "grid/CellValueCheck.h"

#include "grid/ColumnModel.h"

#include "platform/Conversions.h"
#include "platform/DateText.h"

#include <cmath>

namespace grid {

namespace {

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
    switch (columnKind) {
    case kind::Date:
        return CellCheck{false, true, QStringLiteral("Datumsspalte ")};
    case kind::Time:
        return CellCheck{false, true, QStringLiteral("Uhrzeitspalte ")};
    case kind::IndexLevel1:
    case kind::IndexLevel2:
    case kind::IndexLevel3:
        if (lower < upper)
            return CellCheck{true, false, QStringLiteral("Indexspalte ")};
        return std::nullopt;
    default:
        if (lower < upper)
            return CellCheck{false, false, QStringLiteral("Spalte ")};
        return std::nullopt;
    }
}

std::optional<QString> cellValueWarning(QString& text, float lower, float upper, bool wholeNumber, bool dateOrTime)
{
    text = withoutOuterBlanks(text);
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
    const float x = platform::toSingle(platform::Value::fromDouble(*number));
    if (x < lower || x > upper)
        return QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: ") + platform::singleText(lower)
            + QStringLiteral(", Maximum: ") + platform::singleText(upper);
    if (wholeNumber && x != std::floor(x))
        return QStringLiteral("Eingegeber Wert ist keine ganze Zahl!");
    return std::nullopt;
}

} // namespace grid
