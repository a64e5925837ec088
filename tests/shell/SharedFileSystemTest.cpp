// A project on a shared file system: one that keeps no locks (an NFS share without its lock
// daemon) and one that several machines write. The run starts, saves and ends there, and the
// project database keeps every record.
#include "ShellFixture.h"

#include "frame/DemoRecords.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TemporaryCopies.h"
#include "support/CopyWriters.h"
#include "support/RefusedLocks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace {

// What a copy into the database leaves of a process of a machine.
QString temporaryCopy(const QString& database, const QString& machine, qint64 process)
{
    const QString copy = platform::fs::temporaryCopyName(database, machine, process, 1);
    QFile file(copy);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'c'));
    return copy;
}

} // namespace

class SharedFileSystem : public ShellFixture {
protected:
    void SetUp() override { addDemoRecords(files.projectDatabase()); }
};

TEST_F(SharedFileSystem, RunStartsSavesAndEndsWhereTheFileSystemKeepsNoLocks)
{
    const RefusedLocks refused(files.root());
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.shown().empty());
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(main().project().changed());
    main().mnuBEENDEN_Click();
    EXPECT_TRUE(main().hasEnded());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 3);
    EXPECT_EQ(QDir(files.projectFolder()).entryList(QDir::Files), QStringList{QStringLiteral("SONDRU.mdb")});
}

// Another machine's copy into the project may be in progress whatever this machine sees of its
// lock and its process id; this machine's own leftovers go, also one whose process id a running
// process took since.
TEST_F(SharedFileSystem, CopyAnotherMachineMayBeWritingSurvivesStartAndSave)
{
    for (const bool locksKept : {true, false}) {
        SCOPED_TRACE(locksKept ? "locks kept" : "locks refused");
        TempWorkspace local;
        ScriptedDialogs boxes;
        addDemoRecords(local.projectDatabase());
        std::optional<RefusedLocks> refused;
        if (!locksKept)
            refused.emplace(local.root());
        const QString project = local.projectDatabase();
        const QString otherMachine = QStringLiteral("other-") + platform::fs::machineName();
        const QString otherMachinesCopy = temporaryCopy(project, otherMachine, idOfAnEndedProcess());
        const QString killedHere = temporaryCopy(project, platform::fs::machineName(), idOfAnEndedProcess());
        const QString idTakenSince = temporaryCopy(project, platform::fs::machineName(), ::getppid());

        InstalledWindow window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_FALSE(QFile::exists(killedHere));
        EXPECT_EQ(QFile::exists(idTakenSince), !locksKept);
        changeWorkingCopy(window);
        EXPECT_TRUE(window.mnuSPEICHERN_Click());
        EXPECT_TRUE(QFile::exists(otherMachinesCopy));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(integrity(project), QStringLiteral("ok"));
        EXPECT_EQ(recordsIn(project), 3);
    }
}
