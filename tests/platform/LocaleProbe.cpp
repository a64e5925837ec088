// Started by the tests with a chosen LANG: settles the user's locale from the system's as the
// program does at start, then reads each argument as a date and as a number and prints, one
// line each, what the program shows for it: the date in the readings grid's form and the
// number, "-" where the text is none.
#include "platform/DateText.h"
#include "platform/NumberText.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setUserLocale(platform::UserLocale::fromSystem());
    QTextStream out(stdout);
    for (const QString& text : QCoreApplication::arguments().mid(1)) {
        const auto date = platform::parseDateText(text);
        const auto number = platform::parseNumber(text);
        out << (date ? platform::formatDate(*date, QStringLiteral("dd/mm/yy")) : QStringLiteral("-")) << ' '
            << (number ? platform::generalNumberText(*number, platform::SingleDigits) : QStringLiteral("-")) << '\n';
    }
    return 0;
}
