#pragma once

#include <QChar>
#include <QString>
#include <QTranslator>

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
    static UserLocale fromSystem();
};

const UserLocale& userLocale();
void setUserLocale(const UserLocale& locale);

// Qt's own texts in the language of a locale, while the object lives: the standard buttons of
// message boxes ("Ja", "Nein", "Abbrechen") and the print and colour dialogs, as the original
// platform's boxes spoke the system's language. A language Qt has no translation for keeps
// Qt's English texts.
class QtTranslations {
public:
    explicit QtTranslations(const QLocale& locale);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace platform
