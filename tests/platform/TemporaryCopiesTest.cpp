// Copies go through a temporary file beside the target. It is written where the file system
// keeps no locks too, and what a killed copy leaves is removed only when its writer is gone:
// never a copy that another machine may still be writing.
#include "platform/files/TemporaryCopies.h"
#include "platform/files/FileSystem.h"
#include "support/CopyWriters.h"
#include "support/ErrorNumber.h"
#include "support/FileContents.h"
#include "support/RefusedLocks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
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
