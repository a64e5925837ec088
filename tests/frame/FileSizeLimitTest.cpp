// The frame program under a limit on file sizes, as a user's shell may set one: a write past it
// is a failure the program reports, and the program it starts meets the limit as the system has
// every program meet it.
#include "support/SignalReporter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

struct FrameRun {
    QProcess::ExitStatus how = QProcess::CrashExit;
    int exitCode = -1;
    QString errors;
};

class FrameProgramUnderLimits : public ::testing::Test {
protected:
    FrameProgramUnderLimits()
    {
        QDir().mkpath(programs());
        QFile::copy(QStringLiteral(PROJECT_TEMPLATE), programs() + QStringLiteral("/SONDRU.mdb"));
    }

    QString programs() const { return dir_.path() + QStringLiteral("/prog"); }

    // Runs the frame program on folders of this test's own, started with the file-size signal as
    // given and with files limited to the given size.
    FrameRun run(const QStringList& arguments, void (*signal)(int), rlim_t fileSize = RLIM_INFINITY)
    {
        QProcess frame;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path() + QStringLiteral("/config"));
        frame.setProcessEnvironment(environment);
        frame.setChildProcessModifier([signal, fileSize] {
            std::signal(SIGXFSZ, signal);
            const rlimit limit{fileSize, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        frame.start(QStringLiteral(TERRAVIO_EXECUTABLE),
                    QStringList{QStringLiteral("--database-folder"), dir_.path() + QStringLiteral("/db"),
                                QStringLiteral("--projects-folder"), dir_.path() + QStringLiteral("/projects"),
                                QStringLiteral("--program-folder"), programs()}
                        + arguments);
        if (!frame.waitForFinished(60000)) {
            frame.kill();
            frame.waitForFinished();
        }
        return {frame.exitStatus(), frame.exitCode(), QString::fromUtf8(frame.readAllStandardError())};
    }

private:
    QTemporaryDir dir_;
};

TEST_F(FrameProgramUnderLimits, WritePastTheFileSizeLimitIsReportedNotTheEndOfTheProgram)
{
    const FrameRun end = run({}, SIG_DFL, 4096);
    ASSERT_EQ(end.how, QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_TRUE(end.errors.startsWith(QStringLiteral("TERRAVIO: "))) << end.errors.toStdString();
}

// Started itself with the signal ignored, the frame program hands it on at its default.
TEST_F(FrameProgramUnderLimits, ProgramItStartsHasTheFileSizeSignalAtItsDefault)
{
    const QString program = programs() + QStringLiteral("/SONDRU");
    ASSERT_TRUE(writeSignalReporter(program));
    const FrameRun end = run({QStringLiteral("--start")}, SIG_IGN);
    ASSERT_EQ(end.how, QProcess::NormalExit);
    ASSERT_EQ(end.exitCode, 0) << end.errors.toStdString();
    const std::optional<bool> ignored = reportedIgnored(program, SIGXFSZ);
    ASSERT_TRUE(ignored.has_value()) << "the program did not start";
    EXPECT_FALSE(*ignored);
}

} // namespace
