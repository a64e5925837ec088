// Writes that must not land on a working copy: the start's copy of the project over the working
// copy of an interrupted run that the user declined, when the disk is full, and a print whose file
// is the run's own working copy. Each leaves the working copy as it was, and nothing of it reaches
// the project unasked.
#include "EvaluateFixture.h"

#include "platform/MessageBox.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileSystem.h"
#include "shell/DatabaseFiles.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Answer;
using platform::Buttons;

namespace {

struct DeclinedCase {
    std::string name;
    Answer answer; // to the box of the failed copy
};

class DeclinedWorkingCopy : public ShellFixture, public ::testing::WithParamInterface<DeclinedCase> { };

// No to the interrupted run copies the project over the kept working copy. A disk that takes no
// more of the file stops the copy: whatever the answer to its box, the start ends, the declined
// copy is neither opened nor saved, and the next start offers it again as it was.
TEST_P(DeclinedWorkingCopy, ThatCannotBeWrittenOverForAFullDiskEndsTheStartAndStaysAsItWas)
{
    const QString project = files.projectDatabase();
    const QString workingCopy = files.workingCopy();
    ASSERT_TRUE(QDir().mkpath(platform::fs::GetParentFolderName(workingCopy)));
    ASSERT_TRUE(QFile::copy(project, workingCopy));
    addRecord(workingCopy, {.id = 7, .ken = QStringLiteral("LEFT")});
    // The project grew since: its copy needs more room than the disk has left.
    {
        platform::Connection grown;
        grown.Open(project);
        grown.Execute(
            QStringLiteral("CREATE TABLE [BALLAST] ([B] BLOB); INSERT INTO [BALLAST] VALUES (zeroblob(1048576))"));
    }
    constexpr qint64 room = 512 * 1024;
    ASSERT_LT(QFileInfo(workingCopy).size(), room / 2);
    ASSERT_LT(QFileInfo(files.databaseFolder() + QStringLiteral("/ARCHIV.mdb")).size(), room / 2);
    ASSERT_GT(QFileInfo(project).size(), 2 * room);
    const QByteArray kept = checksumOf(workingCopy);
    const QByteArray saved = checksumOf(project);

    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::No)
        .expectMessage(QStringLiteral("VB-Error: 61\nDatenträger voll: ") + workingCopy, sondru, Buttons::OKCancel,
                       GetParam().answer);
    {
        const FileSizeLimit full(room);
        EXPECT_FALSE(start());
    }
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(main().project().cnnX().isOpen());
    EXPECT_EQ(checksumOf(workingCopy), kept);
    EXPECT_FALSE(QFileInfo::exists(platform::fs::journalOf(workingCopy)));
    EXPECT_EQ(checksumOf(project), saved);

    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::Yes);
    InstalledWindow next;
    ASSERT_TRUE(next.MDIForm_Load());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(next.stbMAIN().panel(6).text(), QStringLiteral("LEFT"));
    EXPECT_TRUE(next.project().changed());
}

INSTANTIATE_TEST_SUITE_P(Answers, DeclinedWorkingCopy,
                         ::testing::Values(DeclinedCase{"OK", Answer::OK}, DeclinedCase{"Cancel", Answer::Cancel}),
                         CaseName());

struct PrintCase {
    std::string name;
    bool byKey; // Ctrl+P on the page, or a click on panel 11
    Answer answer;
};

class PrintIntoTheWorkingCopy : public EvaluateCommands, public ::testing::WithParamInterface<PrintCase> {
protected:
    void TearDown() override { platform::currentPrinter().setOutputFileName(QString()); }
};

// The print dialog names the run's own working copy as the print file: the printer refuses it as
// a database in use, and the run goes on with its working copy, which Save still carries into the
// project.
TEST_P(PrintIntoTheWorkingCopy, IsRefusedAndTheWorkingCopyStaysTheRunsDatabase)
{
    const PrintCase& c = GetParam();
    insertTestRecord(main().project().cnnX(), plateTest(1, QStringLiteral("P1")));
    ASSERT_TRUE(choose("mnuNEUBERECHNEN"));
    const QString workingCopy = files.workingCopy();
    const QByteArray before = checksumOf(workingCopy);
    printToPdf(platform::currentPrinter(), workingCopy);
    dialogs
        .expectPrint({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1},
                     {platform::PrintChoice::Range::AllPages, 1, 1})
        .expectMessage(QStringLiteral("VB-Fehler: 482\nDruckerfehler: Die Datenbankdatei wird gerade verwendet: ")
                           + workingCopy,
                       QStringLiteral("Drucken von Seite 1"), Buttons::OKCancel, c.answer);
    if (c.byKey)
        pressOnPage(Qt::Key_P, Qt::ControlModifier);
    else
        clickPanel(11);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(main().stbMAIN().panel(11).bevel(), shell::StatusPanel::Bevel::Raised);

    EXPECT_EQ(checksumOf(workingCopy), before);
    EXPECT_EQ(QDir(platform::fs::GetParentFolderName(workingCopy)).entryList(QDir::Files),
              QStringList{QStringLiteral("SONDRU.mdb")});
    EXPECT_EQ(integrity(workingCopy), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(workingCopy), 1);
    changeWorkingCopy(main());
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(main().project().changed());
    EXPECT_EQ(integrity(files.projectDatabase()), QStringLiteral("ok"));
    EXPECT_EQ(recordsIn(files.projectDatabase()), 2);
}

INSTANTIATE_TEST_SUITE_P(Commands, PrintIntoTheWorkingCopy,
                         ::testing::Values(PrintCase{"Ctrl+P, OK", true, Answer::OK},
                                           PrintCase{"panel 11, Cancel", false, Answer::Cancel}),
                         CaseName());

} // namespace
