#pragma once

#include "platform/RuntimeError.h"

#include <QString>

// The texts of the boxes the grid engine shows, written out as the user reads them.

inline QString errorBox(int number, const QString& prefix = "VB-Error: ")
{
    return prefix + QString::number(number) + "\n" + platform::errorText(number);
}

inline const QString NotADate = "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!";
inline const QString NotANumber = "Eingegeber Wert ist kein gültiges Zahlenformat!";
inline const QString NotWhole = "Eingegeber Wert ist keine ganze Zahl!";

inline QString outOfLimits(const QString& lower, const QString& upper)
{
    return "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: " + lower + ", Maximum: " + upper;
}
