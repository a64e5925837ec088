// Roads on which a project's data used to be lost: a damaged working copy saved over the good
// project, a stale rollback journal played into a fresh copy or into the saved project, and a
// Save without a project. Each ends by checking the project database with SQLite.
#include "ShellFixture.h"

#include "frame/DemoRecords.h"
#include "platform/Connection.h"
#include "platform/FileSystem.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "shell/DatabaseFiles.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Answer;
using platform::Buttons;

class WorkingCopySafety : public ShellFixture {
protected:
    void SetUp() override { addDemoRecords(files.projectDatabase()); }

    // The working copy an interrupted run leaves: a copy of the project.
    void leaveWorkingCopy()
    {
        QDir().mkpath(platform::fs::GetParentFolderName(files.workingCopy()));
        ASSERT_TRUE(QFile::copy(files.projectDatabase(), files.workingCopy()));
    }

    // A database file and its rollback journal as a writer killed inside a transaction leaves
    // them. The file's committed contents differ from the demo project (its tests are gone and it
    // is smaller), so the journal played into a copy of the project damages that copy.
    void leaveKilledWriter(const QString& database)
    {
        const QString scratch = files.root() + QStringLiteral("/scratch.mdb");
        ASSERT_TRUE(QFile::copy(files.projectDatabase(), scratch));
        platform::Connection writer;
        writer.Open(scratch);
        writer.Execute(QStringLiteral("DELETE FROM [E2]; DELETE FROM [E1]; VACUUM; PRAGMA cache_size=1"));
        platform::Transaction killed(writer);
        // Enough changes that they spill into the file, so the journal is synced and hot.
        const QString text = platform::sqlQuote(QString(200, u'x'));
        for (int i = 0; i < 300; ++i)
            writer.Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM]) VALUES (%1,%2)").arg(i).arg(text));
        QFile::remove(database);
        ASSERT_TRUE(QFile::copy(scratch, database));
        ASSERT_TRUE(QFile::copy(shell::journalOf(scratch), shell::journalOf(database)));
    }
};

TEST_F(WorkingCopySafety, DamagedWorkingCopyIsNeverSavedOverTheProject)
{
    leaveWorkingCopy();
    ASSERT_GT(QFileInfo(files.workingCopy()).size(), 30'000);
    ASSERT_TRUE(QFile::resize(files.workingCopy(), 30'000));
    platform::Connection probe;
    const QString openFailure = errorBox([&] { probe.Open(files.workingCopy()); });
    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::Yes)
        .expectMessage(openFailure, sondru, Buttons::OKCancel, Answer::OK)
        .expectMessage(errorBox([&] { platform::Recordset r(QStringLiteral("SELECT 1"), probe); }), sondru,
                       Buttons::OKCancel, Answer::OK);
    ASSERT_TRUE(start());

    const QString refusal =
        errorBox([&] { shell::copyDatabase(files.workingCopy(), files.root() + QStringLiteral("/never.mdb")); });
    dialogs.expectMessage(refusal, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    EXPECT_TRUE(main().changed());

    dialogs.expectMessage(saveQuestion(files.project()), QStringLiteral("&Beenden"), Buttons::YesNoCancel, Answer::Yes)
        .expectMessage(refusal, QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
    main().mnuBEENDEN_Click();
    EXPECT_TRUE(main().hasEnded());
    EXPECT_TRUE(dialogs.allAnswered());

    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
    // The next start offers the copy again.
    EXPECT_EQ(QFileInfo(files.workingCopy()).size(), 30'000);
}

TEST_F(WorkingCopySafety, StaleJournalIsNotPlayedIntoAFreshWorkingCopy)
{
    leaveWorkingCopy();
    leaveKilledWriter(files.workingCopy());
    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(main().stbMAIN().panel(6).text(), QStringLiteral("PLV-01"));
    main().cnnX().Close();
    EXPECT_FALSE(QFile::exists(shell::journalOf(files.workingCopy())));
    EXPECT_EQ(integrity(files.workingCopy()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.workingCopy()), 2);
}

TEST_F(WorkingCopySafety, StaleJournalBesideTheProjectGoesWhenSaveReplacesIt)
{
    ASSERT_TRUE(start());
    leaveKilledWriter(files.root() + QStringLiteral("/killed.mdb"));
    ASSERT_TRUE(QFile::copy(shell::journalOf(files.root() + QStringLiteral("/killed.mdb")),
                            shell::journalOf(files.projectDatabase())));
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(QFile::exists(shell::journalOf(files.projectDatabase())));
    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 3);
}

TEST_F(WorkingCopySafety, SaveWithoutAProjectWritesNothing)
{
    const QString rootDatabase = QStringLiteral("/SONDRU.mdb");
    ASSERT_FALSE(QFile::exists(rootDatabase)) << "left by someone else";
    leaveWorkingCopy();
    const QString nowhere = files.root() + QStringLiteral("/nowhere");
    main().setDATENBANKPFAD(nowhere);
    platform::Connection closed;
    dialogs.expectMessage(errorBox([&] { closed.Open(nowhere + QStringLiteral("/ARCHIV.mdb")); }), sondru,
                          Buttons::OKCancel, Answer::Cancel);
    ASSERT_TRUE(start());
    ASSERT_TRUE(main().PROJEKT().isEmpty());

    dialogs.expectMessage(QStringLiteral("VB-Error: 76\nPfad nicht gefunden"), QStringLiteral("&Speichern"),
                          Buttons::OKCancel, Answer::OK);
    EXPECT_FALSE(main().mnuSPEICHERN_Click());
    const bool written = QFile::exists(rootDatabase);
    QFile::remove(rootDatabase);
    EXPECT_FALSE(written);
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
    EXPECT_TRUE(QFile::exists(files.workingCopy()));
}
