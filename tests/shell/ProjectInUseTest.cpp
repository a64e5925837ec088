// A project database that another program reads or writes, or that one of this program's
// exchange dialogs keeps open, is in use: the start says so and ends, touching nothing; Save and
// compaction refuse with error 70 and keep the working copy and the changed flag; the other
// program's write ends whole. No refusal may wait on the other program's lock longer than the
// program's short wait: the tests shorten it and time each refusal.
#include "ShellFixture.h"

#include "InUseTexts.h"

#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "platform/Connection.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileSystem.h"
#include "schema/DatabaseSchema.h"
#include "shell/DatabaseFiles.h"
#include "support/ForeignTransaction.h"
#include "support/LocaleScope.h"
#include "support/QStringPrinting.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using platform::Answer;
using platform::Buttons;

namespace {

// A refusal comes after the short wait, well before the database engine's own wait of 30 s.
constexpr qint64 promptly = 3000;

// How long the step took, in milliseconds.
qint64 millisecondsOf(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.elapsed();
}

} // namespace

class ProjectInUse : public ShellFixture {
protected:
    const platform::fs::DatabaseLockWaitScope shortWait{std::chrono::milliseconds(200)};
};

TEST_F(ProjectInUse, StartSaysSoAndEndsTouchingNothingAndALaterStartWorks)
{
    const struct {
        const char* name;
        QStringList statements; // of the other program
        int sprache;
        bool interrupted; // a working copy of an interrupted run is there
    } cases[] = {
        {"writing", foreignRecord("BEGIN IMMEDIATE"), 3, false},
        {"writing alone, English", foreignRecord("BEGIN EXCLUSIVE"), 1, false},
        {"reading, interrupted run", {QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM E1")}, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleScope locale(localeOf(c.sprache));
        TempWorkspace local;
        ScriptedDialogs boxes;
        const QString project = local.projectDatabase();
        QByteArray kept;
        if (c.interrupted) {
            QDir().mkpath(platform::fs::GetParentFolderName(local.workingCopy()));
            ASSERT_TRUE(QFile::copy(project, local.workingCopy()));
            kept = checksumOf(local.workingCopy());
        }
        const QByteArray stored = checksumOf(project);
        {
            ForeignTransaction other(project, c.statements);
            ASSERT_EQ(other.answer(), QStringLiteral("begun"));
            boxes.expectMessage(projectInUseMessage(c.sprache, project), sondru, Buttons::OKOnly, Answer::OK);
            {
                InstalledWindow refused;
                EXPECT_LT(millisecondsOf([&] { EXPECT_FALSE(refused.MDIForm_Load()); }), promptly);
            }
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(checksumOf(project), stored);
            EXPECT_EQ(checksumOf(local.workingCopy()), kept);
            EXPECT_EQ(QDir(local.projectFolder()).entryList(QDir::Files).size(), c.interrupted ? 1 : 2)
                << "the file, and the other program's journal while it writes";
            if (!c.interrupted) {
                EXPECT_EQ(other.commit(), QStringLiteral("committed"));
                EXPECT_EQ(foreignRecordsIn(project), 1);
            }
        }
        if (c.interrupted)
            boxes.expectMessage(interruptedRunQuestion(c.sprache), sondru, Buttons::YesNo, Answer::Yes);
        InstalledWindow later;
        EXPECT_TRUE(later.MDIForm_Load());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(foreignRecordsIn(local.workingCopy()), c.interrupted ? 0 : 1);
    }
}

TEST_F(ProjectInUse, SaveIsRefusedWithError70KeepingTheWorkingCopyAndTheChangedFlag)
{
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    const QString project = files.projectDatabase();
    const QByteArray workingCopy = checksumOf(files.workingCopy());
    {
        ForeignTransaction other(project, foreignRecord("BEGIN IMMEDIATE"));
        ASSERT_EQ(other.answer(), QStringLiteral("begun"));
        dialogs.expectMessage(inUseError(project), QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
        EXPECT_LT(millisecondsOf([&] { EXPECT_FALSE(main().mnuSPEICHERN_Click()); }), promptly);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_TRUE(main().project().changed());
        EXPECT_EQ(checksumOf(files.workingCopy()), workingCopy);
        EXPECT_TRUE(QFile::exists(platform::fs::journalOf(project)));
        EXPECT_EQ(other.commit(), QStringLiteral("committed"));
        EXPECT_EQ(foreignRecordsIn(project), 1);
    }
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(main().project().changed());
    EXPECT_EQ(recordsIn(project), 1);
}

TEST_F(ProjectInUse, CompactionIsRefusedWithError70KeepingTheWorkingCopy)
{
    ASSERT_TRUE(start());
    const QString workingCopy = files.workingCopy();
    ForeignTransaction other(workingCopy, foreignRecord("BEGIN IMMEDIATE"));
    ASSERT_EQ(other.answer(), QStringLiteral("begun"));
    dialogs.expectMessage(inUseError(workingCopy), QStringLiteral("&Komprimieren"), Buttons::OKCancel, Answer::OK);
    EXPECT_LT(millisecondsOf([&] { main().mnuKOMPRIMIEREN_Click(); }), promptly);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(main().project().cnnX().isOpen());
    EXPECT_TRUE(QFile::exists(platform::fs::journalOf(workingCopy)));
    EXPECT_EQ(other.commit(), QStringLiteral("committed"));
    EXPECT_EQ(foreignRecordsIn(workingCopy), 1);
    EXPECT_EQ(recordsIn(workingCopy), 1);
}

// Another program that locks the working copy while compaction's report is shown keeps it closed
// only while it holds the lock: the user is told, and once he has answered, the copy is opened
// again, so that no later command finds it closed.
TEST_F(ProjectInUse, CompactionOpensTheWorkingCopyAgainOnceAnotherProgramsLockIsGone)
{
    ASSERT_TRUE(start());
    const QString workingCopy = files.workingCopy();
    const QString inUse = QStringLiteral("Die Arbeitskopie ") + workingCopy
        + QStringLiteral(" wird von einem anderen Programm verwendet und kann nicht wieder geöffnet werden!\n"
                         "Bitte beenden Sie das andere Programm; mit OK wird sie erneut geöffnet.");
    std::optional<ForeignTransaction> other;
    dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
        if (box.text.startsWith(QStringLiteral("Datenbank wurde um "))) {
            dialogs.expectMessage(box.text, QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK);
            other.emplace(workingCopy, foreignRecord("BEGIN EXCLUSIVE"));
            EXPECT_EQ(other->answer(), QStringLiteral("begun"));
        } else if (box.text == inUse && other) {
            dialogs.expectMessage(inUse, QStringLiteral("&Komprimieren"), Buttons::OKOnly, Answer::OK);
            // The user ends the other program's write before he answers.
            EXPECT_EQ(other->commit(), QStringLiteral("committed"));
        }
    });
    main().mnuKOMPRIMIEREN_Click();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(std::count_if(dialogs.shown().cbegin(), dialogs.shown().cend(),
                            [&](const platform::MessageRequest& box) { return box.text == inUse; }),
              1);
    ASSERT_TRUE(main().project().cnnX().isOpen());
    EXPECT_EQ(main().project().cnnX().path(), workingCopy);

    // Once open again, the working copy waits for another program's write as long as before the
    // compaction, not only as long as the reopen did.
    {
        platform::Connection another;
        another.Open(workingCopy);
        another.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        std::thread commitsLater([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            another.Execute(QStringLiteral("COMMIT"));
        });
        EXPECT_NO_THROW(main().project().cnnX().Execute(QStringLiteral("UPDATE E1 SET KOM=KOM")));
        commitsLater.join();
    }

    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_EQ(foreignRecordsIn(files.projectDatabase()), 1);
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
}

TEST_F(ProjectInUse, EveryRoadThatReplacesSetsAsideOrDeletesADatabaseRefusesOneInUse)
{
    const QString project = files.projectDatabase();
    const QString source = files.root() + QStringLiteral("/source.mdb");
    ASSERT_TRUE(QFile::copy(project, source));
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        std::function<void()> road;
    } roads[] = {
        {"copySoundDatabase",
         [&] { shell::copySoundDatabase(source, project, schema::tablesOf(schema::Database::Project)); }},
        {"copyDatabase", [&] { shell::copyDatabase(source, project); }},
        {"copyDatabaseSettingTargetAside", [&] { shell::copyDatabaseSettingTargetAside(source, project, now); }},
        {"replaceDatabase", [&] { shell::replaceDatabase(source, project); }},
        {"setDatabaseAside", [&] { shell::setDatabaseAside(project, now); }},
        {"deleteDatabase", [&] { shell::deleteDatabase(project); }},
    };
    int written = 0;
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        ForeignTransaction other(project, foreignRecord("BEGIN IMMEDIATE"));
        ASSERT_EQ(other.answer(), QStringLiteral("begun"));
        QString box;
        EXPECT_LT(millisecondsOf([&] { box = errorBox(road); }), promptly);
        EXPECT_EQ(box, inUseError(project));
        EXPECT_TRUE(QFile::exists(source));
        EXPECT_TRUE(QFile::exists(platform::fs::journalOf(project)));
        EXPECT_EQ(other.commit(), QStringLiteral("committed"));
        EXPECT_EQ(foreignRecordsIn(project), ++written);
    }
    EXPECT_EQ(QDir(files.projectFolder()).entryList(QDir::Files), QStringList{QStringLiteral("SONDRU.mdb")});
}

// The copy dialog may open the current project's own file as the other project.
TEST_F(ProjectInUse, SaveIsRefusedWhileTheCopyDialogHoldsTheProjectFile)
{
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    {
        frmEXPIMP dialog(&main());
        dialog.Form_Load();
        dialog.dirEXP().setPath(files.projectFolder());
        ASSERT_EQ(dialog.fraEXP().title(), QStringLiteral("Projekt PR0001"));
        dialogs.expectMessage(inUseError(files.projectDatabase()), QStringLiteral("&Speichern"), Buttons::OKCancel,
                              Answer::OK);
        EXPECT_LT(millisecondsOf([&] { EXPECT_FALSE(main().mnuSPEICHERN_Click()); }), promptly);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_TRUE(main().project().changed());
        EXPECT_EQ(recordsIn(files.projectDatabase()), 0);
    }
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_EQ(recordsIn(files.projectDatabase()), 1);
}
