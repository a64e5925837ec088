// Databases another program holds at the moment the program comes to write them: a project file
// locked while the start's interrupted-run question waits, a picture file that is another
// program's database, the working copy or the project at Save. Each is refused as in use within
// about a second, never waited on for the engine's half minute and never taken for damaged; the
// file stays as the other program has it, and the other program's transaction still commits.
#include "ShellFixture.h"

#include "InUseTexts.h"
#include "platform/files/DatabaseInUse.h"
#include "platform/files/DatabaseJournal.h"
#include "platform/files/FileSystem.h"
#include "shell/DatabaseFiles.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "support/CaseName.h"
#include "support/ForeignTransaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using platform::Answer;
using platform::Buttons;

namespace {

// Far below the engine's own wait for a lock, and above the program's: a refusal that takes
// longer waited on the other program.
constexpr qint64 inUseWithinMilliseconds = 5000;

class HeldDatabases : public ShellFixture { };

// The project file was free when the start looked, and another program locked it while the user
// read the question. No copies the project over the kept working copy: the copy finds the file in
// use, says so and ends the start, and the kept work stays for the next start.
TEST_F(HeldDatabases, ProjectLockedWhileTheInterruptedRunQuestionWaitsEndsTheStartAsInUse)
{
    const platform::fs::DatabaseLockWaitScope shortWait(200ms);
    const QString project = files.projectDatabase();
    const QString workingCopy = files.workingCopy();
    ASSERT_TRUE(QDir().mkpath(platform::fs::GetParentFolderName(workingCopy)));
    ASSERT_TRUE(QFile::copy(project, workingCopy));
    addRecord(workingCopy, {.id = 7, .ken = QStringLiteral("LEFT")});
    const QByteArray kept = checksumOf(workingCopy);

    std::optional<ForeignTransaction> other;
    QElapsedTimer sinceLocked;
    qint64 untilTheBox = -1;
    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::No)
        .expectMessage(projectInUseMessage(3, project), sondru, Buttons::OKOnly, Answer::OK);
    dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
        if (box.text == interruptedRunQuestion(3)) {
            other.emplace(project, foreignRecord("BEGIN EXCLUSIVE"));
            sinceLocked.start();
        } else if (sinceLocked.isValid() && untilTheBox < 0) {
            untilTheBox = sinceLocked.elapsed();
        }
    });
    EXPECT_FALSE(start());
    ASSERT_TRUE(other);
    ASSERT_EQ(other->answer(), QStringLiteral("begun"));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_GE(untilTheBox, 0);
    EXPECT_LT(untilTheBox, inUseWithinMilliseconds);
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(checksumOf(workingCopy), kept);
    EXPECT_FALSE(QFileInfo::exists(platform::fs::journalOf(workingCopy)));

    EXPECT_EQ(other->commit(), QStringLiteral("committed"));
    other.reset();
    EXPECT_EQ(foreignRecordsIn(project), 1);
    EXPECT_EQ(integrity(project), QStringLiteral("ok"));

    dialogs.expectMessage(interruptedRunQuestion(3), sondru, Buttons::YesNo, Answer::Yes);
    InstalledWindow next;
    ASSERT_TRUE(next.MDIForm_Load());
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(next.stbMAIN().panel(6).text(), QStringLiteral("LEFT"));
}

struct PictureCase {
    std::string name;
    QStringList statements; // of the other program's transaction on the file
    QStringList left;       // the files of the picture folder afterwards
    int foreignRecords;     // in the file once the other program has committed
};

class ScreenPictureOverAHeldDatabase : public HeldDatabases, public ::testing::WithParamInterface<PictureCase> { };

// The name typed for the screen picture (panel 12) is a database that another program reads or
// writes: the picture is refused with the reason, and the file stays the other program's.
TEST_P(ScreenPictureOverAHeldDatabase, IsRefusedAndTheFileStays)
{
    ASSERT_TRUE(start());
    const QString folder = files.projectFolder() + QStringLiteral("/JPG");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString held = folder + QStringLiteral("/Baugrube.bmp");
    ASSERT_TRUE(QFile::copy(files.projectDatabase(), held));
    ForeignTransaction other(held, GetParam().statements);
    ASSERT_EQ(other.answer(), QStringLiteral("begun"));
    const QByteArray before = checksumOf(held);

    dialogs
        .expectInput(QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ") + folder
                         + QStringLiteral("/--1.bmp"),
                     QStringLiteral("KOPIE"), QStringLiteral("Baugrube"))
        .expectMessage(inUseError(held), QStringLiteral("Kopie"), Buttons::OKCancel, Answer::OK);
    QElapsedTimer picture;
    picture.start();
    main().stbMAIN_PanelClick(12);
    EXPECT_LT(picture.elapsed(), inUseWithinMilliseconds);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(main().stbMAIN().panel(12).bevel(), shell::StatusPanel::Bevel::Raised);
    EXPECT_EQ(checksumOf(held), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), GetParam().left);
    EXPECT_EQ(other.commit(), QStringLiteral("committed"));
    EXPECT_EQ(foreignRecordsIn(held), GetParam().foreignRecords);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ScreenPictureOverAHeldDatabase,
    ::testing::Values(PictureCase{"writing",
                                  foreignRecord("BEGIN IMMEDIATE"),
                                  {QStringLiteral("Baugrube.bmp"), QStringLiteral("Baugrube.bmp-journal")},
                                  1},
                      PictureCase{"reading",
                                  {QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM E1")},
                                  {QStringLiteral("Baugrube.bmp")},
                                  0}),
    CaseName());

enum class Held { Project, WorkingCopy };

struct SaveCase {
    std::string name;
    Held held;
    const char* begin; // the other program's transaction on the held file
};

class SaveWhileHeld : public HeldDatabases, public ::testing::WithParamInterface<SaveCase> { };

// Save meets a database another program holds: error 70 names it within about a second, the
// changes wait in the working copy with the flag that says so, and once the other program has
// committed, Save goes through.
TEST_P(SaveWhileHeld, IsRefusedAsInUseAtOnceKeepingTheChanges)
{
    const SaveCase& c = GetParam();
    ASSERT_TRUE(start());
    changeWorkingCopy(main());
    const QString project = files.projectDatabase();
    const QString held = c.held == Held::Project ? project : files.workingCopy();
    const QByteArray saved = checksumOf(project);
    {
        ForeignTransaction other(held, foreignRecord(c.begin));
        ASSERT_EQ(other.answer(), QStringLiteral("begun"));
        dialogs.expectMessage(inUseError(held), QStringLiteral("&Speichern"), Buttons::OKCancel, Answer::OK);
        QElapsedTimer save;
        save.start();
        EXPECT_FALSE(main().mnuSPEICHERN_Click());
        EXPECT_LT(save.elapsed(), inUseWithinMilliseconds);
        EXPECT_TRUE(dialogs.allAnswered());
        EXPECT_TRUE(main().project().changed());
        EXPECT_EQ(checksumOf(project), saved);
        EXPECT_EQ(other.commit(), QStringLiteral("committed"));
    }
    EXPECT_TRUE(main().mnuSPEICHERN_Click());
    EXPECT_FALSE(main().project().changed());
    EXPECT_EQ(integrity(project), QStringLiteral("ok"));
    // The other program's record reaches the project through the working copy it was written to;
    // one written into the project is replaced by the saved working copy.
    EXPECT_EQ(foreignRecordsIn(project), c.held == Held::WorkingCopy ? 1 : 0);
    EXPECT_EQ(rowCount(project, QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='NEU'")), 1);
}

INSTANTIATE_TEST_SUITE_P(Holders, SaveWhileHeld,
                         ::testing::Values(SaveCase{"the project, written", Held::Project, "BEGIN IMMEDIATE"},
                                           SaveCase{"the working copy, written alone", Held::WorkingCopy,
                                                    "BEGIN EXCLUSIVE"}),
                         CaseName());

} // namespace
