// The two real executables, started as a user starts them: the frame program hands a project to
// SONDRU, SONDRU comes up on its start page (the measurement switch ends it after the first
// paint), and a copy of SONDRU in a folder named like "source" runs without the frame program.
#include "ShellFixture.h"

#include "frame/DemoRecords.h"
#include "frame/FrameOptions.h"
#include "platform/Connection.h"
#include "platform/Environment.h"
#include "schema/DatabaseSchema.h"
#include "support/LocaleScope.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;

namespace {

// A program that meets an unexpected box would wait for ever offscreen; it is stopped instead.
constexpr int longestRunMs = 60000;

struct ProcessEnd {
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output
};

// Starts a program offscreen with its settings in the given folder.
void startProgram(QProcess& process, const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
}

ProcessEnd runProgram(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcess process;
    startProgram(process, program, arguments, configFolder);
    ProcessEnd run;
    run.finished = process.waitForFinished(longestRunMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

QStringList entriesOf(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    return entries;
}

void copyProgram(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString workingCopyBeside(const QString& programFolder)
{
    return QFileInfo(programFolder).path() + QStringLiteral("/BENUTZER/")
        + platform::environment().loginName().toUpper() + QStringLiteral("/SONDRU.mdb");
}

const QString sondruExecutable = QStringLiteral(SONDRU_EXECUTABLE);
const QString terravioExecutable = QStringLiteral(TERRAVIO_EXECUTABLE);
const QString projectTemplate = QStringLiteral(PROJECT_TEMPLATE);

} // namespace

TEST(Programs, FrameProgramWithoutArgumentsWritesAndStartsNothing)
{
    QTemporaryDir dir;
    copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
    const ProcessEnd run =
        runProgram(dir.path() + QStringLiteral("/TERRAVIO"), {}, dir.path() + QStringLiteral("/config"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("TERRAVIO")});
}

TEST(Programs, FrameProgramHandsItsProjectToSondru)
{
    QTemporaryDir dir;
    ASSERT_FALSE(dir.path().contains(QLatin1String("source"), Qt::CaseInsensitive));
    const QString programFolder = dir.path() + QStringLiteral("/prog");
    const QString config = dir.path() + QStringLiteral("/config");
    copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
    copyProgram(sondruExecutable, programFolder + QStringLiteral("/SONDRU"));
    ASSERT_TRUE(QFile::copy(projectTemplate, programFolder + QStringLiteral("/SONDRU.mdb")));

    const ProcessEnd frame = runProgram(dir.path() + QStringLiteral("/TERRAVIO"), {QStringLiteral("--demo")}, config);
    ASSERT_TRUE(frame.finished);
    ASSERT_EQ(frame.exitCode, 0);
    // The measurement switch ends the run through the exit steps: the row is handed back and the
    // working copy removed, so a second start asks no interrupted-run question (offscreen, a
    // question would wait until the run is stopped).
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const ProcessEnd program =
            runProgram(programFolder + QStringLiteral("/SONDRU"), {QStringLiteral("--quit-after-first-paint")}, config);
        ASSERT_TRUE(program.finished) << "SONDRU did not reach its start page";
        EXPECT_EQ(program.exitCode, 0);
        EXPECT_EQ(
            firstValue(dir.path() + QStringLiteral("/db/ARCHIV.mdb"), QStringLiteral("SELECT [PROG] FROM [ADMIN]")),
            QStringLiteral("TERRAVIO"));
        EXPECT_FALSE(QFile::exists(workingCopyBeside(programFolder)));
    }
    EXPECT_EQ(recordsIn(dir.path() + QStringLiteral("/projects/PR0001.01/SONDRU.mdb")), 2);
}

TEST(Programs, CopyInAFolderNamedLikeSourceIsADevelopmentRun)
{
    QTemporaryDir dir;
    // No settings, no database folder, no frame program: a development run needs none of them.
    const QString root = dir.path() + QStringLiteral("/Opensource");
    const QString programFolder = root + QStringLiteral("/Mess");
    copyProgram(sondruExecutable, programFolder + QStringLiteral("/SONDRU"));
    QDir().mkpath(root + QStringLiteral("/TE0000.00"));
    schema::createDatabase(root + QStringLiteral("/TE0000.00/SONDRU.mdb"), schema::Database::Project);

    const ProcessEnd program =
        runProgram(programFolder + QStringLiteral("/SONDRU"), {QStringLiteral("--quit-after-first-paint")},
                   dir.path() + QStringLiteral("/config"));
    ASSERT_TRUE(program.finished) << "SONDRU did not reach its start page";
    EXPECT_EQ(program.exitCode, 0);
    // It made its working copy from the development project and removed it at its end.
    EXPECT_TRUE(QDir(root + QStringLiteral("/BENUTZER")).exists());
    EXPECT_FALSE(QFile::exists(workingCopyBeside(programFolder)));
}

TEST(Programs, FrameProgramRefusesNamesThatAreNoProjectFolderAndWritesNothing)
{
    const QStringList names{QString(),
                            QStringLiteral("."),
                            QStringLiteral(".."),
                            QStringLiteral("--start"),
                            QStringLiteral("-x"),
                            QStringLiteral("a/b"),
                            QStringLiteral("a\\b"),
                            QStringLiteral("a\nb"),
                            QStringLiteral("a\tb")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
        QDir().mkpath(dir.path() + QStringLiteral("/prog"));
        ASSERT_TRUE(QFile::copy(projectTemplate, dir.path() + QStringLiteral("/prog/SONDRU.mdb")));
        const ProcessEnd run = runProgram(dir.path() + QStringLiteral("/TERRAVIO"),
                                          {QStringLiteral("--project"), name, QStringLiteral("--demo")},
                                          dir.path() + QStringLiteral("/config"));
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("TERRAVIO"), QStringLiteral("prog")}));
        EXPECT_EQ(entriesOf(dir.path() + QStringLiteral("/prog")), QStringList{QStringLiteral("SONDRU.mdb")});
        EXPECT_EQ(recordsIn(dir.path() + QStringLiteral("/prog/SONDRU.mdb")), 0);
    }
}

TEST(Programs, FrameProgramHelpPrintsTheUsageOnly)
{
    QTemporaryDir dir;
    copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
    const ProcessEnd run = runProgram(dir.path() + QStringLiteral("/TERRAVIO"), {QStringLiteral("--help")},
                                      dir.path() + QStringLiteral("/config"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    // In the language the environment the tests run in gives the program.
    const LocaleScope system(platform::UserLocale::fromSystem());
    EXPECT_EQ(run.output, FrameOptions::usage() + u'\n');
    EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("TERRAVIO")});
}

TEST(Programs, FrameProgramThatIsRefusedOrFailsLeavesNoFolderItCreated)
{
    const struct {
        const char* name;
        QStringList arguments;
        bool withTemplate; // the program folder holds SONDRU's empty project database
        int exitCode;
    } cases[] = {
        {"a refused project name", {QStringLiteral("--project"), QStringLiteral("a/b")}, true, 2},
        {"no empty project database", {}, false, 1},
        {"SONDRU that does not start", {QStringLiteral("--demo"), QStringLiteral("--start")}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QTemporaryDir config;
        copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
        QDir().mkpath(dir.path() + QStringLiteral("/prog"));
        if (c.withTemplate) {
            ASSERT_TRUE(QFile::copy(projectTemplate, dir.path() + QStringLiteral("/prog/SONDRU.mdb")));
        }
        const QStringList folders{QStringLiteral("--database-folder"), dir.path() + QStringLiteral("/data/db"),
                                  QStringLiteral("--projects-folder"), dir.path() + QStringLiteral("/projects")};
        const ProcessEnd run =
            runProgram(dir.path() + QStringLiteral("/TERRAVIO"), folders + c.arguments, config.path());
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("TERRAVIO"), QStringLiteral("prog")}));
        EXPECT_EQ(entriesOf(dir.path() + QStringLiteral("/prog")),
                  c.withTemplate ? QStringList{QStringLiteral("SONDRU.mdb")} : QStringList{});
        const QSettings settings(config.path() + QStringLiteral("/TERRAVIO/TERRAVIO.ini"), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Extras/Datenbankpfad")).toString(), QString())
            << "the settings point at no folder that is gone";
    }
}

// A second program started for the user a running one works for: it says so and ends at once,
// without a question, and the working copy, the project and the administration row stay as
// they were.
class SecondProgram : public ShellFixture { };

TEST_F(SecondProgram, EndsAtOnceAndTouchesNothingOfTheRunningOne)
{
    // The real program runs as the machine's user, so the workspace is that user's.
    const QString login = platform::Environment().loginName();
    for (const int sprache : {3, 1}) {
        SCOPED_TRACE(sprache);
        TempWorkspace local;
        ScriptedDialogs boxes;
        LocaleScope locale(localeOf(sprache));
        local.login = login;
        const QString archive = local.databaseFolder() + QStringLiteral("/ARCHIV.mdb");
        {
            platform::Connection administration;
            administration.Open(archive);
            administration.Execute(QStringLiteral("UPDATE [ADMIN] SET [BENUTZER]=")
                                   + platform::sqlQuote(login.toUpper()));
        }
        addDemoRecords(local.projectDatabase());
        copyProgram(sondruExecutable, local.programFolderPath + QStringLiteral("/SONDRU"));
        const QString workingCopy = local.workingCopy();

        QProcess first;
        startProgram(first, local.programFolderPath + QStringLiteral("/SONDRU"), {},
                     local.root() + QStringLiteral("/settings"));
        // The copy appears in one step, by a rename, once the first program has started on it.
        QDeadlineTimer deadline(longestRunMs);
        while (!QFile::exists(workingCopy) && first.state() != QProcess::NotRunning && !deadline.hasExpired())
            first.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(workingCopy))
            << "the first program did not come up: " << first.readAllStandardError().toStdString();
        // A mark the second program would overwrite with its title.
        {
            platform::Connection administration;
            administration.Open(archive);
            administration.Execute(QStringLiteral("UPDATE [ADMIN] SET [PROG]='FIRST'"));
        }
        const QByteArray copyBefore = checksumOf(workingCopy);
        const QByteArray projectBefore = checksumOf(local.projectDatabase());

        const QString user = login.toUpper();
        boxes.expectMessage(sprache == 1 ? QStringLiteral("Program SONDRU is already running for user ") + user
                                    + QStringLiteral("!\nIt cannot be started a second time.")
                                         : QStringLiteral("Programm SONDRU läuft bereits für Benutzer ") + user
                                    + QStringLiteral("!\nEin zweiter Start ist nicht möglich."),
                            sondru, Buttons::OKOnly, Answer::OK);
        InstalledWindow second;
        EXPECT_FALSE(second.MDIForm_Load());
        EXPECT_FALSE(second.isVisible());
        EXPECT_TRUE(boxes.allAnswered());

        EXPECT_EQ(first.state(), QProcess::Running);
        EXPECT_EQ(checksumOf(workingCopy), copyBefore);
        EXPECT_EQ(checksumOf(local.projectDatabase()), projectBefore);
        EXPECT_EQ(adminValue(local, QStringLiteral("PROG")), QStringLiteral("FIRST"));
        EXPECT_EQ(integrity(workingCopy), QStringLiteral("ok"));
        EXPECT_EQ(recordsIn(workingCopy), 2);
        first.kill();
        first.waitForFinished();
    }
}
