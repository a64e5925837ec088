// Copies go through a temporary file beside the target. It is written where the file system
// keeps no locks too, and what a killed copy leaves is removed only when its writer is gone:
// never a copy that another machine may still be writing, nor anything under such a name that is
// no regular file of this user.
#include "platform/files/TemporaryCopies.h"
#include "platform/Connection.h"
#include "platform/files/DatabaseFileWrite.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ReplacementFile.h"
#include "schema/DatabaseSchema.h"
#include "support/CaseName.h"
#include "support/CopyWriters.h"
#include "support/ErrorNumber.h"
#include "support/FileContents.h"
#include "support/ForkedCall.h"
#include "support/OpenWatch.h"
#include "support/RefusedLocks.h"
#include "support/TeamUsers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(TemporaryCopies, CopyIsMadeWhereTheFileSystemRefusesLocks)
{
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing a file" : "a new file");
        QTemporaryDir dir;
        const RefusedLocks refused(dir.path());
        const QString source = dir.path() + QStringLiteral("/source.mdb");
        const QString target = dir.path() + QStringLiteral("/target.mdb");
        writeFile(source, QByteArray(100'000, 's'));
        if (replacing)
            writeFile(target, QByteArray(10, 't'));
        EXPECT_EQ(errorNumberOf([&] { fs::CopyFile(source, target); }), 0);
        EXPECT_EQ(contentsOf(target), contentsOf(source));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("source.mdb"), QStringLiteral("target.mdb")}));
    }
}

// Each case is one leftover beside the target, found by a start or a Save.
TEST(TemporaryCopies, LeftoverGoesOnlyWhenItsWriterIsGone)
{
    enum class Machine { This, Other, NotNamed }; // NotNamed: the name older versions gave
    enum class Process { Ended, Running };        // Running: the id is a running process's now
    const struct {
        const char* name;
        bool locksKept; // false: the file system refuses every lock
        Machine machine;
        Process process;
        bool locked; // a writer holds it locked
        bool removed;
    } cases[] = {
        {"this machine, writer ended", true, Machine::This, Process::Ended, false, true},
        {"this machine, writer's id taken by another process", true, Machine::This, Process::Running, false, true},
        {"this machine, being written", true, Machine::This, Process::Running, true, false},
        {"this machine, locked though its id ended", true, Machine::This, Process::Ended, true, false},
        {"another machine, unlocked", true, Machine::Other, Process::Ended, false, false},
        {"another machine, being written", true, Machine::Other, Process::Ended, true, false},
        {"older version, writer ended", true, Machine::NotNamed, Process::Ended, false, true},
        {"older version, id running", true, Machine::NotNamed, Process::Running, false, false},
        {"older version, locked", true, Machine::NotNamed, Process::Ended, true, false},
        {"no locks, this machine, writer ended", false, Machine::This, Process::Ended, false, true},
        {"no locks, this machine, writer runs", false, Machine::This, Process::Running, false, false},
        {"no locks, another machine", false, Machine::Other, Process::Ended, false, false},
        {"no locks, older version, writer ended", false, Machine::NotNamed, Process::Ended, false, false},
    };
    const QString otherMachine = QStringLiteral("other-") + fs::machineName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/SONDRU.mdb");
        writeFile(target, QByteArray(5000, 'p'));
        const qint64 writer = c.process == Process::Ended ? idOfAnEndedProcess() : ::getppid();
        const QString leftover = c.machine == Machine::NotNamed
            ? target + QStringLiteral(".copy-") + QString::number(writer)
            : fs::temporaryCopyName(target, c.machine == Machine::This ? fs::machineName() : otherMachine, writer, 1);
        writeFile(leftover, QByteArray(8192, 'c'));
        std::optional<WriteLock> lock;
        if (c.locked)
            lock.emplace(leftover);
        std::optional<RefusedLocks> refused;
        if (!c.locksKept)
            refused.emplace(dir.path());

        fs::DeleteAbandonedCopies(target);
        EXPECT_EQ(QFile::exists(leftover), !c.removed);
        EXPECT_EQ(contentsOf(target), QByteArray(5000, 'p'));
    }
}

TEST(TemporaryCopies, FilesNamedLikeNoCopyStay)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/SONDRU.mdb");
    writeFile(target, QByteArray(5000, 'p'));
    const QString ended = QString::number(idOfAnEndedProcess());
    const QStringList others{QStringLiteral("SONDRU.mdb.copy-"), QStringLiteral("SONDRU.mdb.copy-notes"),
                             QStringLiteral("SONDRU.mdb.copy-") + fs::machineName() + u'-',
                             QStringLiteral("SONDRU.mdb.copy-+") + ended, QStringLiteral("OTHER.mdb.copy-") + ended};
    for (const QString& name : others)
        writeFile(dir.path() + u'/' + name, "x");
    fs::DeleteAbandonedCopies(target);
    for (const QString& name : others)
        EXPECT_TRUE(QFile::exists(dir.path() + u'/' + name)) << name.toStdString();
}

// Brackets, asterisks and question marks in a file's name are its own letters, not patterns; a
// name too long for the copy's is shortened, and its leftover is still found.
TEST(TemporaryCopies, LeftoverOfAnyFileNameGoesWhenItsWriterIsGone)
{
    for (const QString& name :
         {QStringLiteral("bericht[1].pdf"), QStringLiteral("a*b?.pdf"), QString(250, u'b') + QStringLiteral(".pdf")}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        writeFile(target, "the user's file");
        const QString leftover = fs::temporaryCopyName(target, fs::machineName(), idOfAnEndedProcess(), 1);
        writeFile(leftover, "half a copy");
        fs::DeleteAbandonedCopies(target);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

namespace {

// A call that looks at the leftovers beside a file, or writes the file and may.
struct LeftoverCall {
    std::string name;
    std::function<void(const QString& target, const QString& source)> call;
    bool targetExists;
    bool cleansUp; // deletes the leftovers of ended writers
};

const LeftoverCall leftoverCalls[] = {
    {"the clean-up", [](const QString& target, const QString&) { fs::DeleteAbandonedCopies(target); }, true, true},
    {"a file written in place",
     [](const QString& target, const QString&) {
         fs::ReplacementFile file(target);
         file.begin();
         file.write("the new file");
         file.commit();
     },
     true, true},
    {"a new file written",
     [](const QString& target, const QString&) {
         fs::ReplacementFile file(target);
         file.begin();
         file.write("the new file");
         file.commit();
     },
     false, true},
    {"a database written over",
     [](const QString& target, const QString& source) {
         fs::WholeDatabaseRead read(source);
         fs::writeDatabase(read.connection(), target);
     },
     true, false},
    {"a new database written",
     [](const QString& target, const QString& source) {
         fs::WholeDatabaseRead read(source);
         fs::writeDatabase(read.connection(), target);
     },
     false, false},
};

void PrintTo(const LeftoverCall& c, std::ostream* out) { *out << c.name; }

bool isA(const QString& path, mode_t type)
{
    struct stat entry { };
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && (entry.st_mode & S_IFMT) == type;
}

// Names beside a file that a killed writer's leftovers would have, with what lies under them.
class LeftoverNames : public ::testing::TestWithParam<LeftoverCall> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("project")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
        schema::createDatabase(source, schema::Database::Project);
        if (GetParam().targetExists)
            schema::createDatabase(target, schema::Database::Project);
    }

    // The name of the serial's copy of a writer that has ended.
    QString leftover(quint64 serial) const
    {
        return fs::temporaryCopyName(target, fs::machineName(), endedWriter, serial);
    }

    // Runs the call in a child that the system ends should it wait on a pipe.
    void runTheCall()
    {
        const ChildEnd end = runInChild([&] {
            GetParam().call(target, source);
            return std::string();
        });
        EXPECT_FALSE(end.hung) << "the call waited on a pipe";
        EXPECT_TRUE(end.returned);
        EXPECT_EQ(end.report, "");
    }

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("project/SONDRU.mdb"));
    const QString source = dir.filePath(QStringLiteral("source.mdb"));
    const qint64 endedWriter = idOfAnEndedProcess();
};

} // namespace

// A pipe would keep a look at it waiting for a writer; a link could lead the look, and the
// deletion, to any file.
TEST_P(LeftoverNames, PipesAndLinksUnderALeftoversNameAreNeitherOpenedNorRemoved)
{
    const QString pipe = leftover(1);
    const QString linkToAPipe = leftover(2);
    const QString linkToAFile = leftover(3);
    const QString ownLeftover = leftover(4);
    const QString pipeElsewhere = dir.filePath(QStringLiteral("elsewhere/pipe"));
    const QString fileElsewhere = dir.filePath(QStringLiteral("elsewhere/file"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeElsewhere).constData(), 0600), 0);
    writeFile(fileElsewhere, "a file of this user");
    ASSERT_TRUE(QFile::link(pipeElsewhere, linkToAPipe));
    ASSERT_TRUE(QFile::link(fileElsewhere, linkToAFile));
    writeFile(ownLeftover, "half a copy");
    const OpenWatch pipeWatch(pipeElsewhere);
    const OpenWatch fileWatch(fileElsewhere);
    ASSERT_TRUE(pipeWatch.watching() && fileWatch.watching());

    runTheCall();
    EXPECT_TRUE(isA(pipe, S_IFIFO));
    EXPECT_EQ(QFileInfo(linkToAPipe).symLinkTarget(), pipeElsewhere);
    EXPECT_EQ(QFileInfo(linkToAFile).symLinkTarget(), fileElsewhere);
    EXPECT_FALSE(pipeWatch.touched()) << "the link to a pipe was followed";
    EXPECT_FALSE(fileWatch.touched()) << "the link to a file was followed";
    EXPECT_TRUE(isA(pipeElsewhere, S_IFIFO));
    EXPECT_EQ(contentsOf(fileElsewhere), QByteArray("a file of this user"));
    EXPECT_EQ(QFile::exists(ownLeftover), !GetParam().cleansUp);
}

// Another user's file under a leftover's name is that user's, whatever its name says.
TEST_P(LeftoverNames, AnotherUsersFileUnderALeftoversNameStays)
{
    if (const char* why = whyNoTeamHere())
        GTEST_SKIP() << why;
    const QString othersLeftover = leftover(1);
    const QString ownLeftover = leftover(2);
    writeFile(othersLeftover, "another user's copy");
    ASSERT_TRUE(giveTo(othersLeftover, teamMember, 0600));
    writeFile(ownLeftover, "half a copy");

    runTheCall();
    EXPECT_EQ(contentsOf(othersLeftover), QByteArray("another user's copy"));
    EXPECT_EQ(QFile::exists(ownLeftover), !GetParam().cleansUp);
}

INSTANTIATE_TEST_SUITE_P(Calls, LeftoverNames, ::testing::ValuesIn(leftoverCalls), CaseName());
