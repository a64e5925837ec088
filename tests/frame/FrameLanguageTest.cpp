// The frame program started as a user starts it, under the user's locale: every text it writes
// is in the language SONDRU speaks for that locale.
#include "frame/FrameOptions.h"
#include "frame/FrameTexts.h"
#include "platform/Connection.h"
#include "platform/RuntimeError.h"
#include "platform/UserLocale.h"
#include "support/CaseName.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramEnd {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The frame program run with this LANG and its settings in `config`.
ProgramEnd runUnder(const QString& lang, const QStringList& arguments, const QString& config)
{
    // The run inherits the environment of the tests, but LC_ALL and the LC_* variables take
    // precedence over LANG, and LANGUAGE can override the message language. With one of them left
    // in, the locale of the test machine would win over the case.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TERRAVIO_EXECUTABLE), arguments);
    // A false result also covers a program that hangs for 60 seconds. It is then killed and waited
    // for again, so that the QProcess is not destroyed while its child still runs.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    // Standard output and standard error stay apart, so a test can tell on which of them a text
    // came. The languages in the table all use a UTF-8 locale, so decoding as UTF-8 keeps the
    // umlauts.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

struct LanguageCase {
    std::string name;
    QString lang;
    platform::UserLocale speaks; // the locale whose language the program speaks
    // Written out as a literal because the full usage is compared with the result of the same
    // function the program uses. That comparison alone would not notice a usage in the wrong
    // language on both sides.
    QString usageStart;
    QString unknownOption; // the refusal of "--bogus"
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// a dump of the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

// C.UTF-8 names no language, and German is expected for it, just as for de_DE.
const LanguageCase languageCases[] = {
    {"NoConvention", "C.UTF-8", platform::UserLocale::german(), "TERRAVIO [--database-folder ORDNER]",
     "TERRAVIO: unbekannte Option --bogus\n"},
    {"German", "de_DE.UTF-8", platform::UserLocale::german(), "TERRAVIO [--database-folder ORDNER]",
     "TERRAVIO: unbekannte Option --bogus\n"},
    {"AmericanEnglish", "en_US.UTF-8", platform::UserLocale::english(), "TERRAVIO [--database-folder DIR]",
     "TERRAVIO: unknown option --bogus\n"},
};

class FrameLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    ProgramEnd run(const QStringList& arguments) const
    {
        // The settings go below the fixture's temporary folder, so a test meets no settings from
        // another test or from the user.
        return runUnder(GetParam().lang, arguments, dir.path() + QStringLiteral("/config"));
    }
    // A text as the frame program writes it in the language of the case.
    template <class Text>
    QString inItsLanguage(Text text) const
    {
        // The text comes as a callable so that it is built while this scope is alive. A finished
        // string would already have been built under the locale of the test process.
        const LocaleScope locale(GetParam().speaks);
        return text();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_P(FrameLanguage, HelpPrintsTheUsage)
{
    const ProgramEnd end = run({QStringLiteral("--help")});
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(end.output.startsWith(GetParam().usageStart)) << end.output.toStdString();
    // The usage itself ends without a line break; the program adds one.
    EXPECT_EQ(end.output, inItsLanguage([] { return FrameOptions::usage(); }) + u'\n');
    EXPECT_EQ(end.errors, QString());
}

TEST_P(FrameLanguage, ARefusedCommandLineIsSaidAndTheUsageFollows)
{
    const ProgramEnd end = run({QStringLiteral("--bogus")});
    // A refused command line ends with 2, whereas the failures in the later tests end with 1.
    EXPECT_EQ(end.exitCode, 2);
    EXPECT_EQ(end.errors, GetParam().unknownOption + inItsLanguage([] { return FrameOptions::usage(); }) + u'\n');
}

TEST_P(FrameLanguage, AFolderThatCannotBeCreatedIsSaidWithItsReason)
{
    // A plain file already stands at the path given as the database folder, so no folder of that
    // name can be created.
    const QString taken = dir.path() + QStringLiteral("/db");
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ProgramEnd end = run({QStringLiteral("--database-folder"), taken});
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errors, inItsLanguage([&taken] {
                  return QStringLiteral("TERRAVIO: ")
                      + frametext::cannotCreateFolder(taken, frametext::FolderObstacle::FileInTheWay, taken) + u'\n';
              }));
}

TEST_P(FrameLanguage, ADatabaseFailureIsSaidInTheSameLanguage)
{
    const QString databases = dir.path() + QStringLiteral("/db");
    const QString programs = dir.path() + QStringLiteral("/prog");
    const QString archive = databases + QStringLiteral("/ARCHIV.mdb");
    ASSERT_TRUE(QDir().mkpath(databases) && QDir().mkpath(programs));
    // SONDRU.mdb is a proper copy of the template, which leaves ARCHIV.mdb as the one unreadable
    // database of the run.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROJECT_TEMPLATE), programs + QStringLiteral("/SONDRU.mdb")));
    QFile notADatabase(archive);
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write("no database here, only text that is long enough to be read as a header");
    // Closing flushes the buffered text to disk before the other process reads the file.
    notADatabase.close();

    const ProgramEnd end =
        run({QStringLiteral("--database-folder"), databases, QStringLiteral("--projects-folder"),
             dir.path() + QStringLiteral("/projects"), QStringLiteral("--program-folder"), programs});
    EXPECT_EQ(end.exitCode, 1);
    // The expected reason is not spelled out here: the same file is opened in this process under
    // the locale of the case, and the text of the error it raises is taken.
    const QString refusal = inItsLanguage([&archive] {
        try {
            platform::Connection().Open(archive);
        } catch (const platform::RuntimeError& e) {
            return e.text();
        }
        return QString();
    });
    // An empty text means that Open raised no error. The test stops here, since there would be no
    // reason to compare with.
    ASSERT_FALSE(refusal.isEmpty());
    EXPECT_EQ(end.errors, QStringLiteral("TERRAVIO: ") + refusal + u'\n');
}

INSTANTIATE_TEST_SUITE_P(Locales, FrameLanguage, ::testing::ValuesIn(languageCases), CaseName());
