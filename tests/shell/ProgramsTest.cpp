// The two real executables, started as a user starts them: the frame program hands a project to
// SONDRU, SONDRU comes up on its start page (the measurement switch ends it after the first
// paint), and a copy of SONDRU in a folder named like "source" runs without the frame program.
#include "ShellFixture.h"

#include "platform/Environment.h"
#include "schema/DatabaseSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program that meets an unexpected box would wait for ever offscreen; it is stopped instead.
constexpr int longestRunMs = 60000;

struct ProcessEnd {
    bool finished = false;
    int exitCode = -1;
};

ProcessEnd runProgram(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProcessEnd run;
    run.finished = process.waitForFinished(longestRunMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    return run;
}

void copyProgram(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString workingCopyBeside(const QString& programFolder)
{
    return QFileInfo(programFolder).path() + QStringLiteral("/BENUTZER/") +
           platform::environment().loginName().toUpper() + QStringLiteral("/SONDRU.mdb");
}

const QString sondruExecutable = QStringLiteral(SONDRU_EXECUTABLE);
const QString terravioExecutable = QStringLiteral(TERRAVIO_EXECUTABLE);
const QString projectTemplate = QStringLiteral(PROJECT_TEMPLATE);

} // namespace

TEST(Programs, FrameProgramWithoutArgumentsWritesAndStartsNothing)
{
    QTemporaryDir dir;
    copyProgram(terravioExecutable, dir.path() + QStringLiteral("/TERRAVIO"));
    const ProcessEnd run = runProgram(dir.path() + QStringLiteral("/TERRAVIO"), {}, dir.path() + QStringLiteral("/config"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("TERRAVIO")});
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
    const ProcessEnd program = runProgram(programFolder + QStringLiteral("/SONDRU"), {QStringLiteral("--quit-after-first-paint")}, config);
    ASSERT_TRUE(program.finished) << "SONDRU did not reach its start page";
    EXPECT_EQ(program.exitCode, 0);

    // The measurement switch skips the exit: the row still names SONDRU and the working copy stays.
    EXPECT_EQ(firstValue(dir.path() + QStringLiteral("/db/ARCHIV.mdb"), QStringLiteral("SELECT [PROG] FROM [ADMIN]")),
              QStringLiteral("SONDRU"));
    const QString workingCopy = workingCopyBeside(programFolder);
    ASSERT_TRUE(QFile::exists(workingCopy));
    EXPECT_EQ(firstValue(workingCopy, QStringLiteral("SELECT COUNT(*) FROM [E1]")), QStringLiteral("2"));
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

    const ProcessEnd program = runProgram(programFolder + QStringLiteral("/SONDRU"), {QStringLiteral("--quit-after-first-paint")},
                                   dir.path() + QStringLiteral("/config"));
    ASSERT_TRUE(program.finished) << "SONDRU did not reach its start page";
    EXPECT_EQ(program.exitCode, 0);
    EXPECT_TRUE(QFile::exists(workingCopyBeside(programFolder)));
}
