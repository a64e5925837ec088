/*
 * Drives the main menu's record commands New, Open, Select and Delete through their actions and
 * checks what they leave in the working copy, the input form, status panel 6 and the changed flag.
 * A test stores its records first, then queues the user's part: steps for the modal selection
 * dialog in selections, answers to message boxes in dialogs. Triggering the action comes last,
 * because the command runs to its end inside that call and takes its answers from the queues on
 * the way. The expectations that follow therefore see the finished state. Most tests use the
 * fixture's German main window; the last one starts a second, English one.
 */
#include "RecordCommandsFixture.h"

#include "data/DataMessages.h"
#include "loadtest/mdiEINGABE.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace shell;

using platform::Answer;
using platform::Buttons;

class RecordMenu : public RecordCommands {
protected:
    // trigger() runs the command synchronously, with its dialogs and boxes, so the caller can
    // check the result on the next line.
    void choose(const char* entry) { main().menus().action(QString::fromLatin1(entry)).trigger(); }

    // The readings, results, stage results and figure settings of a record.
    void addRecordRows(int id)
    {
        // BONEU 0 marks the results as valid, so Select accepts the record beside others. The E2
        // row is not added here: addWorkingRecord already stores it, as the Delete test's check of
        // E2 shows.
        main().project().cnnX().Execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (%1,0)").arg(id));
        main().project().cnnX().Execute(QStringLiteral("INSERT INTO [A2] ([ID],[I1]) VALUES (%1,1)").arg(id));
        main().project().cnnX().Execute(QStringLiteral("INSERT INTO [G0] ([ID],[IDOBJEKT]) VALUES (%1,11)").arg(id));
    }

    // The input form's data objects find no active flag in a damaged working copy, and their box
    // cannot show either: the failure reaches New between its steps, and its box gets the answer.
    void chooseNewWithAFormThatFailsToLoad(Answer answer)
    {
        // Without the column AKT the form's queries fail while it loads.
        main().project().cnnX().Execute(QStringLiteral("ALTER TABLE [E1] RENAME COLUMN [AKT] TO [GONE]"));
        // Used twice: thrown out of the data error box, and run by errorBox to get the text that
        // New's own box must show.
        const auto outOfMemory = [] { throw platform::RuntimeError(platform::err::OutOfMemory); };
        // Throwing while the data error box is up carries the failure out of the form's load and
        // into New. Other titles pass, or the box of New itself would fail as well.
        dialogs.setWhileMessageShown([&](const platform::MessageRequest& box) {
            if (box.title == data::dataErrorTitle)
                outOfMemory();
        });
        dialogs.expectMessage(errorBox(outOfMemory), QStringLiteral("&Neu"), Buttons::OKCancel, answer);
        choose("mnuNEU");
        // The hook refers to the local outOfMemory, so it has to be taken off before this method
        // returns.
        dialogs.setWhileMessageShown(nullptr);
    }

    // DISTINCT gives one entry per record, however many rows the table holds for it.
    QStringList idsIn(const char* table)
    {
        return rows(QStringLiteral("SELECT DISTINCT [ID] FROM [") + QString::fromLatin1(table)
                    + QStringLiteral("] ORDER BY [ID]"));
    }
};

// A is selected first so that panel 6 holds an identifier which New has to replace with "-".
TEST_F(RecordMenu, NewShowsAnEmptyInputFormAndLeavesTheActiveRecords)
{
    addWorkingRecord(1, QStringLiteral("A"), true, QStringLiteral("comment"));
    selections.then(confirming({"A"}));
    choose("mnuAUSWAHL"); // panel 6 shows the active record
    // Select has set the changed flag. It is cleared here so that the last expectation judges New
    // alone.
    main().project().setChanged(false);

    choose("mnuNEU");
    ASSERT_NE(main().inputForm(), nullptr);
    EXPECT_TRUE(main().inputForm()->isVisible());
    EXPECT_EQ(main().ActiveForm(), main().inputForm());
    EXPECT_TRUE(main().inputForm()->txtKEN().text().isEmpty());
    EXPECT_EQ(panel6(), QStringLiteral("-"));
    EXPECT_EQ(main().stbMAIN().panel(6).toolTip(), QString());
    EXPECT_TRUE(inputPanelsShown());
    EXPECT_FALSE(recordMenusEnabled());
    // The "-" in the panel only says that the new input has no identifier yet; A keeps its active
    // flag in the working copy.
    EXPECT_EQ(activeIdentifiers(), QStringList{"A"});
    EXPECT_FALSE(main().project().changed());
}

// Cancel ends New at the failed step, past the point where it would reset the pointer in the
// normal course. No override cursor may be left on the application's stack, and the half-loaded
// form must be gone.
TEST_F(RecordMenu, NewLeftAtAFailureGivesThePointerBack)
{
    chooseNewWithAFormThatFailsToLoad(Answer::Cancel);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(main().inputForm(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// OK in the failure's box goes on with New's steps, but without a form there is no input to
// store or discard: the panels stay hidden and the menus on.
TEST_F(RecordMenu, NewGoneOnAfterTheFormFailedToLoadEntersNoInput)
{
    chooseNewWithAFormThatFailsToLoad(Answer::OK);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(main().inputForm(), nullptr);
    EXPECT_FALSE(inputPanelsShown());
    EXPECT_TRUE(recordMenusEnabled());
}

// B is active already, but confirming() starts from an empty selection and clicks it again, so the
// form is filled from the answer given in the dialog.
TEST_F(RecordMenu, OpenFillsTheInputFormWithTheOneActiveRecord)
{
    addWorkingRecord(1, QStringLiteral("A"), false);
    addWorkingRecord(2, QStringLiteral("B"), true, QStringLiteral("second test"));
    selections.then(confirming({"B"}));
    choose("mnuOEFFNEN");

    ASSERT_NE(main().inputForm(), nullptr);
    EXPECT_EQ(main().inputForm()->txtKEN().text(), QStringLiteral("B"));
    EXPECT_EQ(main().inputForm()->txtKOM().text(), QStringLiteral("second test"));
    EXPECT_EQ(panel6(), QStringLiteral("B"));
    EXPECT_EQ(main().stbMAIN().panel(6).toolTip(), QStringLiteral("second test"));
    EXPECT_TRUE(inputPanelsShown());
    EXPECT_FALSE(recordMenusEnabled());
    // The dialog writes active flags on OK, yet opening a record does not count as a change to the
    // project.
    EXPECT_FALSE(main().project().changed());
    // The answer stays in the channel: a later Export-Import reads it.
    EXPECT_EQ(main().Tag(), QStringLiteral("OK"));
}

// The failure has to fall between the dialog's OK and the end of Open, so the column is renamed
// from inside the dialog's script.
TEST_F(RecordMenu, OpenLeftAtAFailureGivesThePointerBack)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    const auto renameComment = [this](const QString& from, const QString& to) {
        main().project().cnnX().Execute(QStringLiteral("ALTER TABLE [E1] RENAME COLUMN [%1] TO [%2]").arg(from, to));
    };
    // The comment is gone once the record is chosen: the status bar cannot show it.
    renameComment(QStringLiteral("KOM"), QStringLiteral("GONE"));
    // The expected text comes from a real failing read, so the test does not depend on the
    // engine's wording. The column is then named back, because the dialog reads the comments when
    // it loads.
    const QString failure =
        errorBox([this] { platform::Recordset(QStringLiteral("SELECT [KOM] FROM [E1]"), main().project().cnnX()); });
    renameComment(QStringLiteral("GONE"), QStringLiteral("KOM"));
    selections.then([&](frmAUSWAHL& dialog) {
        // confirming() only builds an action, which is run here at once. The rename after it still
        // happens before the command gets control back from the modal dialog.
        confirming({"A"})(dialog);
        renameComment(QStringLiteral("KOM"), QStringLiteral("GONE"));
    });
    dialogs.expectMessage(failure, QStringLiteral("&Öffnen"), Buttons::OKCancel, Answer::Cancel);
    choose("mnuOEFFNEN");
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The first run goes: OK with nothing selected, box answered OK, dialog again, OK, box answered
// Cancel, end. Record 0 is active all the while, and the box still says that there is no current
// record.
TEST_F(RecordMenu, OpenWarnsWithNoneOrSeveralActiveRecordsAndShowsTheChoiceAgainOnOk)
{
    addWorkingRecord(0, QStringLiteral("M"), true); // the multiple evaluation never counts
    addWorkingRecord(1, QStringLiteral("A"), false);
    addWorkingRecord(2, QStringLiteral("B"), false);
    const QString title = QStringLiteral("&Öffnen");
    const QString none = QStringLiteral("Es gibt keinen aktuellen Datensatz!");
    dialogs.expectMessage(none, title, Buttons::OKCancel, Answer::OK)
        .expectMessage(none, title, Buttons::OKCancel, Answer::Cancel);
    selections.then(confirming({}));
    // The first OK replaced the mode in the main window's Tag with the answer. The right title on
    // the second showing proves that Open sets the mode again before each showing.
    selections.then([](frmAUSWAHL& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Datei/Öffnen"));
        clickOk(dialog);
    });
    choose("mnuOEFFNEN");
    EXPECT_EQ(selections.shown(), 2) << "OK chooses again, Cancel ends";
    EXPECT_EQ(main().inputForm(), nullptr);
    // Stops here if a box of the first half is still unanswered, since it would be taken for one
    // of the second half.
    ASSERT_TRUE(dialogs.allAnswered());

    // Two records stay selected when a Shift range takes three and loses its clicked end.
    addWorkingRecord(3, QStringLiteral("C"), false);
    dialogs.expectMessage(QStringLiteral("Es kann nur ein aktueller Datensatz geöffnet werden!"), title,
                          Buttons::OKCancel, Answer::Cancel);
    // The range selects A, B and C, then C is dropped. Open finds A and B active and refuses them.
    selections.then([](frmAUSWAHL& dialog) {
        clickEntry(dialog, QStringLiteral("A"));
        clickEntry(dialog, QStringLiteral("C"), Qt::ShiftModifier);
        clickOk(dialog);
    });
    choose("mnuOEFFNEN");
    EXPECT_EQ(main().inputForm(), nullptr);
    EXPECT_TRUE(recordMenusEnabled());
    EXPECT_FALSE(inputPanelsShown());
}

// The choice is left by the button, so Tag holds "Abbrechen" instead of "OK" and Open stops before
// it looks at the active records.
TEST_F(RecordMenu, OpenCancelledInTheChoiceOpensNothing)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    selections.then(clickCancel);
    choose("mnuOEFFNEN");
    EXPECT_EQ(main().inputForm(), nullptr);
    EXPECT_TRUE(recordMenusEnabled());
    EXPECT_EQ(main().Tag(), QStringLiteral("Abbrechen"));
}

TEST_F(RecordMenu, SelectingSeveralRecordsStartsANewMultipleEvaluation)
{
    // With A and B chosen, the E1 row "M" and the M1 row "earlier" must be gone, so multipleRows
    // is empty. With B alone both must survive.
    const struct {
        const char* name;
        QStringList chosen;
        QStringList multipleRows; // E1 and M1 rows of the multiple evaluation afterwards
        const char* panel;
    } cases[] = {
        {"two records", {"A", "B"}, {}, "A,..."},
        {"one record", {"B"}, {"M", "earlier"}, "B"},
    };
    // Both cases share one window and one working copy, so each starts by emptying the tables.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"E1", "E2", "A1", "A2", "G0", "M1"})
            main().project().cnnX().Execute(QStringLiteral("DELETE FROM [") + QString::fromLatin1(table) + u']');
        addWorkingRecord(0, QStringLiteral("M"), false);
        addRecordRows(0);
        main().project().cnnX().Execute(QStringLiteral("INSERT INTO [M1] ([IDM],[KOM]) VALUES (1,'earlier')"));
        addWorkingRecord(1, QStringLiteral("A"), false);
        addWorkingRecord(2, QStringLiteral("B"), false);
        // A and B need valid results, or the dialog would warn of the second one and deselect it,
        // leaving only one record chosen.
        addResults(1, false);
        addResults(2, false);
        main().project().setChanged(false);
        selections.then(confirming(c.chosen));
        choose("mnuAUSWAHL");
        EXPECT_EQ(activeIdentifiers(), c.chosen);
        // The E1 row comes before the M1 row, which gives the order "M", "earlier".
        EXPECT_EQ(rows(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=0 UNION ALL SELECT [KOM] FROM [M1]")),
                  c.multipleRows);
        // UNION ALL matters: both counts are 1, and a plain UNION would merge them into one row.
        // A1 also holds rows of A and B, hence the condition on ID; G0 has a row for record 0
        // only.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM [A1] WHERE [ID]=0 UNION ALL SELECT COUNT(*) FROM [G0]")),
                  (QStringList{"1", "1"}))
            << "its results row and figure settings stay";
        EXPECT_EQ(panel6(), QString::fromLatin1(c.panel));
        EXPECT_TRUE(main().project().changed());
        EXPECT_TRUE(recordMenusEnabled());
    }
}

// The panel gets a text that Select would not write itself, so any update by the command would
// show.
TEST_F(RecordMenu, SelectCancelledLeavesPanelAndChangedFlag)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    main().stbMAIN().panel(6).setText(QStringLiteral("as before"));
    main().project().setChanged(false);
    selections.then([](frmAUSWAHL& dialog) {
        // A is preselected, so this click deselects it. If Cancel wrote the selection, A would
        // lose its active flag.
        clickEntry(dialog, QStringLiteral("A"), Qt::ControlModifier);
        clickCancel(dialog);
    });
    choose("mnuAUSWAHL");
    EXPECT_FALSE(main().project().changed());
    EXPECT_EQ(panel6(), QStringLiteral("as before"));
    EXPECT_EQ(activeIdentifiers(), QStringList{"A"});
}

// The ids follow the storing order: C is 1, A is 2, B is 3 and D is 4. The user agrees to C and B,
// which removes ids 1 and 3 from each table. A was chosen but kept, so it stays active and fills
// panel 6. D was not chosen and is not asked about.
TEST_F(RecordMenu, DeleteAsksForEachChosenRecordAndRemovesAllItsRows)
{
    addWorkingRecord(0, QStringLiteral("M"), false);
    addRecordRows(0);
    // Counts from 1 by the prefix increment below, since id 0 belongs to the multiple evaluation.
    int id = 0;
    for (const char* identifier : {"C", "A", "B", "D"}) {
        addWorkingRecord(++id, QString::fromLatin1(identifier), false);
        addRecordRows(id);
    }
    main().project().setChanged(false);
    const QString title = QStringLiteral("&Löschen");
    // In the order the record set gives the rows: as they were stored.
    dialogs.expectMessage(QStringLiteral("Datensatz C wird gelöscht!"), title, Buttons::OKCancel, Answer::OK)
        .expectMessage(QStringLiteral("Datensatz A wird gelöscht!"), title, Buttons::OKCancel, Answer::Cancel)
        .expectMessage(QStringLiteral("Datensatz B wird gelöscht!"), title, Buttons::OKCancel, Answer::OK);
    selections.then(confirming({"A", "B", "C"}));
    choose("mnuLOESCHEN");

    EXPECT_EQ(rows(QStringLiteral("SELECT [ID],[KEN],[AKT] FROM [E1] ORDER BY [ID]")),
              (QStringList{"0|M|Falsch", "2|A|Wahr", "4|D|Falsch"}));
    for (const char* table : {"E2", "A1", "A2", "G0"})
        EXPECT_EQ(idsIn(table), (QStringList{"0", "2", "4"})) << table;
    EXPECT_EQ(panel6(), QStringLiteral("A"));
    EXPECT_TRUE(main().project().changed());
}

// The flag is cleared before the command, so Delete itself sets it, although its one question was
// answered Cancel and A keeps its rows.
TEST_F(RecordMenu, DeleteAnsweredCancelThroughoutStillMarksTheProjectChanged)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    main().project().setChanged(false);
    dialogs.expectMessage(QStringLiteral("Datensatz A wird gelöscht!"), QStringLiteral("&Löschen"), Buttons::OKCancel,
                          Answer::Cancel);
    selections.then(confirming({"A"}));
    choose("mnuLOESCHEN");
    EXPECT_EQ(activeIdentifiers(), QStringList{"A"});
    EXPECT_EQ(idsIn("E2"), QStringList{"1"});
    EXPECT_TRUE(main().project().changed());
}

TEST_F(RecordMenu, RecordCommandsArrivingWhileACommandRunsAreIgnored)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    main().project().setChanged(false);
    // While run() executes this function a command counts as running, so the menu actions and the
    // click on panel 8 arrive nested in it. Nothing is queued in selections or dialogs, because
    // nothing may open.
    main().commands().run([&] {
        for (const char* entry : {"mnuNEU", "mnuOEFFNEN", "mnuAUSWAHL", "mnuLOESCHEN"})
            choose(entry);
        // The panel has to be visible to take a click as it would from a user.
        main().stbMAIN().panel(8).show();
        QTest::mouseClick(&main().stbMAIN().panel(8), Qt::LeftButton);
    });
    EXPECT_EQ(selections.shown(), 0);
    EXPECT_EQ(main().inputForm(), nullptr);
    EXPECT_EQ(main().stbMAIN().panel(8).bevel(), StatusPanel::Bevel::Raised);
    EXPECT_TRUE(files.pauses.empty()) << "no pressed look for a command that does not start";
    EXPECT_EQ(activeIdentifiers(), QStringList{"A"});
    EXPECT_FALSE(main().project().changed());
}

// The working copy is shared by the three steps: Select leaves record 1 active, so Delete finds it
// preselected and needs only a click on OK.
TEST_F(RecordMenu, InEnglishTheCommandsAndTheDialogSpeakEnglish)
{
    TempWorkspace local;
    // Set before the window is made, so that the window takes its texts from it. Leaving the test
    // destroys window, locale and workspace in that order.
    const LocaleScope english(platform::UserLocale::english());
    InstalledWindow window;
    ASSERT_TRUE(window.MDIForm_Load());
    // Neither record has results, which the Select step below relies on for its warning.
    for (int id : {1, 2})
        insertTestRecord(window.project().cnnX(), {.id = id, .ken = QString::number(id), .akt = false});
    // Hides the fixture's choose(), which would trigger the German main window.
    const auto choose = [&](const char* entry) { window.menus().action(QString::fromLatin1(entry)).trigger(); };

    dialogs.expectMessage(QStringLiteral("There is no selected file!"), QStringLiteral("&Open"), Buttons::OKCancel,
                          Answer::Cancel);
    selections.then([](frmAUSWAHL& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("File/Open"));
        EXPECT_EQ(dialog.cmdABBRECHEN().text(), QStringLiteral("Cancel"));
        clickOk(dialog);
    });
    choose("mnuOEFFNEN");

    dialogs.expectMessage(QStringLiteral("File 2 has to be calculated first!"), QStringLiteral("File/Select"),
                          Buttons::OKOnly, Answer::OK);
    // Record 1 is not checked while it is selected alone. Adding 2 checks it, finds no results,
    // warns and deselects it, so OK confirms 1 only.
    selections.then([](frmAUSWAHL& dialog) {
        clickEntry(dialog, QStringLiteral("1"));
        clickEntry(dialog, QStringLiteral("2"), Qt::ControlModifier);
        clickOk(dialog);
    });
    choose("mnuAUSWAHL");

    dialogs.expectMessage(QStringLiteral("File 1 will be deleted!"), QStringLiteral("&Delete"), Buttons::OKCancel,
                          Answer::Cancel);
    selections.then([](frmAUSWAHL& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("File/Delete"));
        clickOk(dialog);
    });
    choose("mnuLOESCHEN");
}
