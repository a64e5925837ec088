// A program under a limit on file sizes: a write past it fails as on a full disk and the program
// goes on, and the programs it starts meet the limit as the system has them meet it.
#include "platform/FileSizeSignal.h"
#include "platform/Environment.h"
#include "support/CaseName.h"
#include "support/SignalReporter.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a forked child that meets the limit reports by its exit status.
enum ChildEnd { WriteFailedAsOnAFullDisk = 0, WriteWentThrough = 1, WriteFailedOtherwise = 2, NoFile = 3 };

TEST(FileSizeSignal, WritePastTheLimitFailsAsOnAFullDiskAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("grows")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As a program starts: the signal at its default, whatever this test process does with it.
        std::signal(SIGXFSZ, SIG_DFL);
        platform::meetFileSizeLimitAsFullDisk();
        const rlimit limit{100, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0)
            ::_exit(NoFile);
        const char bytes[200] = {};
        // The first write fills the file up to the limit, the next one meets it.
        while (::write(descriptor, bytes, sizeof bytes) > 0) {
            if (::lseek(descriptor, 0, SEEK_CUR) > 100)
                ::_exit(WriteWentThrough);
        }
        ::_exit(errno == EFBIG ? WriteFailedAsOnAFullDisk : WriteFailedOtherwise);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), WriteFailedAsOnAFullDisk);
}

struct StartCase {
    std::string name;
    QString program; // the stand-in's name in a folder first on the search path
    std::function<void(const QString& program, const QObject& receiver)> start;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ProgramStarted : public ::testing::TestWithParam<StartCase> {
protected:
    // The program itself may have been started with the signal ignored.
    ProgramStarted() : searchPath_(qgetenv("PATH"))
    {
        struct sigaction ignored { };
        ignored.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignored, &disposition_);
        qputenv("PATH", bin_.path().toLocal8Bit() + ':' + searchPath_);
    }
    ~ProgramStarted() override
    {
        qputenv("PATH", searchPath_);
        ::sigaction(SIGXFSZ, &disposition_, nullptr);
    }

    QString standIn(const QString& name)
    {
        const QString path = bin_.filePath(name);
        EXPECT_TRUE(writeSignalReporter(path));
        return path;
    }

private:
    QTemporaryDir bin_;
    QByteArray searchPath_;
    struct sigaction disposition_ { };
};

TEST_P(ProgramStarted, MeetsTheLimitWithTheSignalAtItsDefault)
{
    platform::meetFileSizeLimitAsFullDisk();
    const QString program = standIn(GetParam().program);
    const QObject receiver;
    GetParam().start(program, receiver);
    const std::optional<bool> ignored = reportedIgnored(program, SIGXFSZ);
    ASSERT_TRUE(ignored.has_value()) << "the program did not start";
    EXPECT_FALSE(*ignored);
}

INSTANTIATE_TEST_SUITE_P(Roads, ProgramStarted,
                         ::testing::Values(StartCase{"AProgram", QStringLiteral("TERRAVIO"),
                                                     [](const QString& program, const QObject&) {
                                                         EXPECT_TRUE(platform::Environment().startProgram(program, {}));
                                                     }},
                                           StartCase{"TheDesktopsOpener", QStringLiteral("xdg-open"),
                                                     [](const QString& program, const QObject& receiver) {
                                                         platform::Environment().openDocument(
                                                             program + QStringLiteral(".odt"), &receiver, [] {});
                                                     }}),
                         CaseName());

} // namespace
