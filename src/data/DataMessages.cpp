/*
 * Builds the German texts for failed transfers between table columns and values, arrays, lists or
 * grids, and shows a finished text in a box. The builders only join what they are given. Those
 * named as a prefix end with platform::vbErrorPrefix, so the caller has to append the error
 * details before the text is complete.
 */
#include "data/DataMessages.h"

#include "platform/Conversions.h"
#include "platform/ErrorTrap.h"
#include "platform/MessageBox.h"

namespace data {

namespace {

// Shared by the write and the read text, which differ only in the closing verb. SPV is the column
// of the table, SPNR the column of the grid.
QString gridPrefix(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex, const QString& verb)
{
    return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + table
        + QStringLiteral(" können nicht in die Spalte ") + SPNR + QStringLiteral("\nder FlexGrid-Tabelle ")
        + QString::number(gridIndex) + u' ' + verb + QStringLiteral("\n") + platform::vbErrorPrefix;
}

} // namespace

QString singleWriteFailed(const platform::Value& value, const QString& SPV, const QString& table)
{
    return QStringLiteral("Wert ") + platform::textOrNothing(value) + QStringLiteral(" kann nicht in die Spalte ") + SPV
        + QStringLiteral(" der Tabelle ") + table + QStringLiteral(" gespeichert werden!");
}

// Differs from the write text in the direction: the value comes out of the column.
QString singleReadFailed(const platform::Value& value, const QString& SPV, const QString& table)
{
    return QStringLiteral("Wert ") + platform::textOrNothing(value) + QStringLiteral(" kann nicht aus der Spalte ")
        + SPV + QStringLiteral(" der Tabelle ") + table + QStringLiteral(" eingelesen werden!");
}

QString arrayWriteFailed(const QString& SPV, const QString& table)
{
    return QStringLiteral("Werte können nicht in Spalte ") + SPV + QStringLiteral(" der Tabelle ") + table
        + QStringLiteral(" gespeichert werden!");
}

QString arrayReadFailedPrefix(const QString& SPV, const QString& table)
{
    // SPV stands twice in the sentence, first for the values and then for the place they are read
    // from.
    return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + table
        + QStringLiteral(" können nicht aus der Spalte ") + SPV + QStringLiteral(" eingelesen werden!\n")
        + platform::vbErrorPrefix;
}

QString comboListReadFailed(const QString& SPV, const QString& table)
{
    return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + table
        + QStringLiteral(" eingelesen werden!");
}

// For grid 2 the second line reads "der FlexGrid-Tabelle 2 geschrieben werden!", and the error
// prefix starts the third.
QString gridWriteFailedPrefix(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex)
{
    return gridPrefix(SPV, table, SPNR, gridIndex, QStringLiteral("geschrieben werden!"));
}

QString gridReadFailedPrefix(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex)
{
    return gridPrefix(SPV, table, SPNR, gridIndex, QStringLiteral("eingelesen werden!"));
}

QString databaseAccessTitle(const QString& name) { return QStringLiteral("Datenzugriff - Datenbank ") + name; }

void showDataError(const QString& text)
{
    // OK is the only button, so the answer is not looked at.
    platform::msgBox(text, platform::Buttons::OKOnly, platform::Icon::Exclamation, dataErrorTitle);
}

} // namespace data
