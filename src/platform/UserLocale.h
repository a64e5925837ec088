#pragma once

#include <QChar>
#include <QString>

class QLocale;

namespace platform {

// What the program takes from the user's regional settings. Injectable, so tests choose the
// locale instead of inheriting the machine's.
struct UserLocale {
    enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    QString language; // ISO 639 name, e.g. "de" or "en"
    QChar decimalSeparator;
    QChar dateSeparator;
    QChar timeSeparator;
    DateOrder dateOrder = DateOrder::DayMonthYear;

    static UserLocale german();  // de_DE: "1,5", "12.03.03", "14:05:30"
    static UserLocale english(); // en_GB: "1.5", "12/03/03", "14:05:30"
    // What a locale's forms give; a C or POSIX locale counts as German, forms included.
    static UserLocale of(const QLocale& locale);
    static UserLocale fromSystem(); // of the system's locale
};

const UserLocale& userLocale();
void setUserLocale(const UserLocale& locale);

} // namespace platform
