#include "support/CaseName.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// What a program started with this LANG shows for each text typed as a date and as a number.
QStringList shownUnder(const QString& lang, const QStringList& typed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(LOCALE_PROBE), typed);
    if (!probe.waitForFinished(60000))
        probe.kill();
    return QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct RoundTripCase {
    std::string name;
    QString lang;
    QStringList shown; // "date number" for "12.12.26", "12/12/26", "1,5", "1.5"
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class LocaleRoundTrip : public ::testing::TestWithParam<RoundTripCase> { };

// A locale that names no convention (C, POSIX) takes the German forms the German captions ask
// for; a user's German or English locale keeps its own.
const RoundTripCase roundTripCases[] = {
    {"CUtf8", "C.UTF-8", {"12.12.26 -", "- -", "- 1,5", "- -"}},
    {"C", "C", {"12.12.26 -", "- -", "- 1,5", "- -"}},
    {"Posix", "POSIX", {"12.12.26 -", "- -", "- 1,5", "- -"}},
    {"Unset", "", {"12.12.26 -", "- -", "- 1,5", "- -"}},
    {"German", "de_DE.UTF-8", {"12.12.26 -", "- -", "- 1,5", "- -"}},
    {"AmericanEnglish", "en_US.UTF-8", {"- -", "12/12/26 -", "- -", "- 1.5"}},
};

} // namespace

TEST_P(LocaleRoundTrip, DatesAndNumbersAreReadAndShownInOneForm)
{
    EXPECT_EQ(shownUnder(GetParam().lang, {"12.12.26", "12/12/26", "1,5", "1.5"}), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleRoundTrip, ::testing::ValuesIn(roundTripCases), CaseName());
