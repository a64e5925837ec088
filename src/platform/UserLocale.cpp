#include "platform/UserLocale.h"

#include <QLocale>

namespace platform {

namespace {

bool isPatternLetter(QChar c) { return c.isLetter() || c == QLatin1Char('\'') || c.isSpace(); }

// The first character between two fields of a date or time pattern such as "dd.MM.yyyy" or "HH:mm".
QChar firstSeparatorIn(const QString& pattern, QChar fallback)
{
    for (QChar c : pattern)
        if (!isPatternLetter(c))
            return c;
    return fallback;
}

UserLocale::DateOrder dateOrderOf(const QString& pattern)
{
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month))
        return UserLocale::DateOrder::YearMonthDay;
    if (month >= 0 && day >= 0 && month < day)
        return UserLocale::DateOrder::MonthDayYear;
    return UserLocale::DateOrder::DayMonthYear;
}

UserLocale& current()
{
    static UserLocale locale = UserLocale::fromSystem();
    return locale;
}

} // namespace

UserLocale UserLocale::german()
{
    return {QStringLiteral("de"), QLatin1Char(','), QLatin1Char('.'), QLatin1Char(':'), DateOrder::DayMonthYear};
}

UserLocale UserLocale::english()
{
    return {QStringLiteral("en"), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char(':'), DateOrder::DayMonthYear};
}

UserLocale UserLocale::of(const QLocale& locale)
{
    // A C or POSIX locale is no user's choice but what an unset environment gives. The program
    // speaks German there, so it takes the German forms too: its captions say "TT.MM.JJ", and
    // what is typed under them and shown again must agree with them.
    if (locale.language() == QLocale::C)
        return german();
    const QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    const QString decimalPoint = locale.decimalPoint();
    return {
        locale.name().section(QLatin1Char('_'), 0, 0),
        decimalPoint.isEmpty() ? QLatin1Char('.') : decimalPoint.front(),
        firstSeparatorIn(datePattern, QLatin1Char('/')),
        firstSeparatorIn(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':')),
        dateOrderOf(datePattern),
    };
}

UserLocale UserLocale::fromSystem() { return of(QLocale::system()); }

const UserLocale& userLocale() { return current(); }

void setUserLocale(const UserLocale& locale) { current() = locale; }

} // namespace platform
