/*
 * Runs the copy dialog against two real project databases, the current one and another in a
 * neighbouring folder. A test fills the databases, opens the dialog, selects list entries and
 * clicks export or import, then compares the rows in both databases. Message boxes are scripted
 * before the click that raises them. Some tests deliver a click, key or close while a database
 * command lets events run, and then repeat the action outside it to show that it was the moment,
 * not the action, that made the dialog ignore it.
 */
#include "ExchangeFixture.h"

#include "exchange/FolderList.h"
#include "exchange/frmEXPIMP.h"
#include "platform/ErrorTrap.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using platform::Answer;
using platform::Buttons;

namespace {

// The box for an identifier already present has this title; errors during a copy are shown under
// copyTitle.
const QString sondru = QStringLiteral("SONDRU");
const QString copyTitle = QStringLiteral("Export/Import");
// The tables that hold a record's rows, tied together by ID. A copy is whole when its rows have
// arrived in all five.
const QStringList recordTables{"E1", "E2", "A1", "A2", "G0"};

QString existing(const QString& KEN)
{
    return QStringLiteral("Datensatz ") + KEN + QStringLiteral(" ist bereits vorhanden!");
}

} // namespace

class CopyRecords : public ExchangeFixture {
protected:
    // The dialog loaded, the other project chosen in the folder list.
    void openDialog()
    {
        // Loading comes first, then the folder: setting the path is what opens the other project
        // and fills its list. Records have to be in the databases before this, or the lists won't
        // show them.
        dialog.Form_Load();
        dialog.dirEXP().setPath(otherFolder());
    }

    // Every row of the record's tables arrived under the new id, unchanged but for ID.
    void expectCopied(platform::Connection& from, int32_t oldId, platform::Connection& to, int32_t newId)
    {
        // Rows are compared in the order they were inserted, so a copy that wrote them in another
        // order would fail too.
        for (const QString& table : recordTables) {
            SCOPED_TRACE(table.toStdString());
            EXPECT_EQ(rowsWithoutId(to, table, newId), rowsWithoutId(from, table, oldId));
        }
    }

    // Constructed with the fixture but not loaded, which leaves a test time to set the language,
    // the tag and the records first.
    frmEXPIMP dialog{nullptr};
};

TEST_F(CopyRecords, ExportWritesEachSelectedRecordWholeUnderTheNextIds)
{
    // B2 has the smaller id but the later identifier, so sorting by id and sorting by identifier
    // give different lists.
    addFullRecord(current(), 1, "B2", "second", true);
    addFullRecord(current(), 2, "A1", "first");
    addFullRecord(current(), 7, "C3");
    addFullRecord(other, 4, "X9", "theirs");
    openDialog();
    ASSERT_EQ(itemTexts(dialog.lstIMP()), QStringList({"A1 (first)", "B2 (second)", "C3 ()"}));
    ASSERT_EQ(itemTexts(dialog.lstEXP()), QStringList({"X9 (theirs)"}));
    EXPECT_EQ(dialog.fraEXP().title(), QStringLiteral("Projekt PR0002"));
    EXPECT_EQ(dialog.fraIMP().title(), QStringLiteral("Aktuelles Projekt: PR0001.01"));

    selectRecords(dialog.lstIMP(), {"A1", "C3"});
    dialog.cmdEXP().click();

    // In list order (by identifier), each under one more than the target's largest id.
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({4, 5, 6}));
    expectCopied(current(), 2, other, 5);
    expectCopied(current(), 7, other, 6);
    // The target's list is read again after the copy, without the folder being chosen anew.
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"A1 (first)", "C3 ()", "X9 (theirs)"}));
    // The source list keeps its items and its selection; the working copy is as it was.
    EXPECT_EQ(dialog.lstIMP().selectedItems().size(), 2);
    EXPECT_EQ(recordIds(current()), std::vector<int32_t>({1, 2, 7}));
}

TEST_F(CopyRecords, ButtonsPressedWhileACopyLetsEventsRunCopyNothing)
{
    // A copy lets events run after each row it writes; a second press there would start a copy
    // inside the first, on the same transaction.
    addFullRecord(current(), 2, "A1");
    addFullRecord(other, 4, "X9");
    openDialog();
    // Both lists have a selection, so either button would copy something if its click got through.
    selectRecords(dialog.lstIMP(), {"A1"});
    selectRecords(dialog.lstEXP(), {"X9"});
    deliverInsideACommandsEventPump(workspace.commands(), [&] {
        dialog.cmdEXP().click();
        dialog.cmdIMP().click();
    });
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({4}));
    EXPECT_EQ(recordIds(current()), std::vector<int32_t>({2}));

    // Pressed while the dialog waits for the user, the same button copies.
    dialog.cmdEXP().click();
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({4, 5}));
}

// A folder or drive chosen while a copy lets events run is dropped: the controls keep showing
// the project the copy works with, and its records.
TEST_F(CopyRecords, AFolderOpenedWhileACopyLetsEventsRunKeepsTheList)
{
    addFullRecord(other, 4, "X9");
    openDialog();
    const QStringList folders = itemTexts(dialog.dirEXP());
    dialog.dirEXP().setCurrentRow(0); // the drive's root, above the other project
    // Return opens the folder that is the current row; setCurrentRow alone changes no path.
    const auto openCurrentEntry = [&] { QTest::keyClick(&dialog.dirEXP(), Qt::Key_Return); };

    deliverInsideACommandsEventPump(workspace.commands(), openCurrentEntry);
    EXPECT_EQ(dialog.dirEXP().Path(), QDir::cleanPath(otherFolder()));
    EXPECT_EQ(itemTexts(dialog.dirEXP()), folders);
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"X9 ()"}));

    // The same key now changes the folder, so the press above was dropped and not merely without
    // effect. The root holds no project, and the list is empty, without even the placeholder.
    openCurrentEntry();
    EXPECT_NE(dialog.dirEXP().Path(), QDir::cleanPath(otherFolder()));
    EXPECT_TRUE(itemTexts(dialog.lstEXP()).isEmpty());
}

TEST_F(CopyRecords, ADriveChosenWhileACopyLetsEventsRunIsPutBack)
{
    addFullRecord(other, 4, "X9");
    openDialog();
    const QString drive = dialog.drvEXP().currentText();
    // The drive box accepts a text by setCurrentText only if it is among its items, so the made-up
    // drive is added first.
    dialog.drvEXP().addItem(QStringLiteral("/another-drive"));

    deliverInsideACommandsEventPump(workspace.commands(),
                                    [&] { dialog.drvEXP().setCurrentText(QStringLiteral("/another-drive")); });
    EXPECT_EQ(dialog.drvEXP().currentText(), drive);
    EXPECT_EQ(dialog.dirEXP().Path(), QDir::cleanPath(otherFolder()));
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"X9 ()"}));
}

// Closed while a copy lets events run, the dialog would close the other project's connection
// under the copy: the close is dropped, and the dialog works on.
TEST_F(CopyRecords, ClosingWhileACopyLetsEventsRunIsDropped)
{
    addFullRecord(current(), 2, "A1");
    addFullRecord(other, 4, "X9");
    // A different value from the OK that unloading writes once another project is open. If it is
    // still there, the dialog was not unloaded.
    workspace.tag = QStringLiteral("Abbrechen");
    openDialog();
    // Without this isVisible would be false from the start, and the checks on closing would prove
    // nothing.
    dialog.show();

    // Two ways out are tried, the dialog's button and the window's own close, since both must be
    // held back during a copy.
    deliverInsideACommandsEventPump(workspace.commands(), [&] { dialog.cmdSCHLIESSEN().click(); });
    deliverInsideACommandsEventPump(workspace.commands(), [&] { dialog.close(); });
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(workspace.tag, QStringLiteral("Abbrechen")) << "the dialog was unloaded";
    selectRecords(dialog.lstIMP(), {"A1"});
    dialog.cmdEXP().click();
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({4, 5}));

    dialog.cmdSCHLIESSEN().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(workspace.tag, QStringLiteral("OK"));
}

TEST_F(CopyRecords, ImportKeepsTheActiveFlagAndMarksTheAnswer)
{
    addFullRecord(current(), 3, "OWN");
    addFullRecord(other, 1, "T1", "", true);
    addFullRecord(other, 2, "T2", "zwei");
    workspace.tag = QStringLiteral("Abbrechen");
    openDialog();
    selectRecords(dialog.lstEXP(), {"T1", "T2"});
    dialog.cmdIMP().click();

    // The largest id present is 3, so the two imported records get 4 and 5, in list order.
    EXPECT_EQ(recordIds(current()), std::vector<int32_t>({3, 4, 5}));
    expectCopied(other, 1, current(), 4);
    expectCopied(other, 2, current(), 5);
    // Of the three records now present only T1 was written as active.
    EXPECT_EQ(rowCount(current(), "SELECT [ID] FROM [E1] WHERE [AKT]=true"), 1);
    EXPECT_EQ(itemTexts(dialog.lstIMP()), QStringList({"OWN ()", "T1 ()", "T2 (zwei)"}));
    dialog.cmdSCHLIESSEN().click();
    EXPECT_EQ(workspace.tag, QStringLiteral("OK"));
}

// One answer to the box about an identifier already present, and the ids the target should hold
// afterwards.
struct ExistingCase {
    const char* name;
    Answer answer;
    std::vector<int32_t> idsAfter; // of the target's E1
};

class ExistingIdentifier : public CopyRecords, public ::testing::WithParamInterface<ExistingCase> { };

TEST_P(ExistingIdentifier, OkSkipsTheRecordCancelStopsTheCopying)
{
    addFullRecord(current(), 1, "P1");
    addFullRecord(current(), 2, "P2");
    addFullRecord(current(), 3, "P3");
    // Lower case on purpose: P2 has to be recognised as the same identifier, and the box names it
    // as the source writes it.
    addFullRecord(other, 1, "p2", "already there");
    openDialog();
    selectRecords(dialog.lstIMP(), {"P1", "P2", "P3"});
    // The identifier is compared as the database compares identifiers: without letter case.
    dialogs.expectMessage(existing("P2"), sondru, Buttons::OKCancel, GetParam().answer);
    dialog.cmdEXP().click();

    EXPECT_EQ(recordIds(other), GetParam().idsAfter);
    // The record there has three readings. Rows added under its id by mistake would raise the
    // count.
    EXPECT_EQ(rowsWithoutId(other, "E2", 1).size(), 3U) << "the record present stays as it was";
    EXPECT_EQ(rowCount(other, "SELECT [ID] FROM [E1] WHERE [KEN]='P2'"), 1);
}

// The target starts with id 1. P1 is copied as 2 before the box appears and stays in both cases;
// after OK P3 follows as 3, after Cancel nothing more is copied.
INSTANTIATE_TEST_SUITE_P(, ExistingIdentifier,
                         ::testing::Values(ExistingCase{"Ok", Answer::OK, {1, 2, 3}},
                                           ExistingCase{"Cancel", Answer::Cancel, {1, 2}}),
                         CaseName());

TEST_F(CopyRecords, AProjectWithoutTestRecordsShowsThePlaceholderWhichCopiesNothing)
{
    // The multiple-evaluation record and a row without an identifier are no test records.
    other.Execute("INSERT INTO [E1] ([ID],[KEN],[KOM]) VALUES (0,'M','Mehrfachauswertung')");
    other.Execute("INSERT INTO [E1] ([ID],[KEN]) VALUES (5,'')");
    openDialog();
    EXPECT_EQ(itemTexts(dialog.lstIMP()), QStringList({"<leer>"}));
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"<leer>"}));

    // The placeholder is an ordinary list entry that can be selected, so the copy itself has to
    // pass over it.
    selectRecords(dialog.lstIMP(), {"<leer>"});
    selectRecords(dialog.lstEXP(), {"<leer>"});
    dialog.cmdEXP().click();
    dialog.cmdIMP().click();
    EXPECT_EQ(recordIds(current()), std::vector<int32_t>());
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({0, 5}));
}

TEST_F(CopyRecords, ARecordNamedMIsListedAndCopiedBesideTheMultipleEvaluation)
{
    // The multiple evaluation is told apart by its id 0, not by the name M. The target's own M
    // with id 0 must therefore not count as an identifier already present, and no box is scripted
    // here.
    current().Execute("INSERT INTO [E1] ([ID],[KEN],[KOM]) VALUES (0,'M','Mehrfachauswertung')");
    addFullRecord(current(), 1, "M", "mine");
    other.Execute("INSERT INTO [E1] ([ID],[KEN],[KOM]) VALUES (0,'M','Mehrfachauswertung')");
    openDialog();
    ASSERT_EQ(itemTexts(dialog.lstIMP()), QStringList({"M (mine)"}));
    selectRecords(dialog.lstIMP(), {"M"});
    dialog.cmdEXP().click();

    // One more than the largest id, which is 0, gives 1.
    EXPECT_EQ(recordIds(other), std::vector<int32_t>({0, 1}));
    expectCopied(current(), 1, other, 1);
    EXPECT_EQ(itemTexts(dialog.lstEXP()), QStringList({"M (mine)"}));
}

struct FailureCase {
    const char* name;
    Answer answer;
    std::vector<int32_t> idsAfter;
};

class FailureInARecord : public CopyRecords, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(FailureInARecord, LeavesNoRowOfThatRecordAndOkGoesOnWithTheNext)
{
    // The ids matter to the trigger below: addFullRecord gives the first reading 1.5 + id, which
    // is 2.5 for BAD and 3.5 for GOOD. With other ids the refusal would hit another record or
    // none.
    addFullRecord(current(), 1, "BAD");
    addFullRecord(current(), 2, "GOOD");
    // The stages of the first record are refused half-way through its copy.
    other.Execute("CREATE TRIGGER refuse_stage BEFORE INSERT ON [A2] WHEN NEW.[S] = 2.5 "
                  "BEGIN SELECT RAISE(ABORT, 'stage refused'); END");
    openDialog();
    selectRecords(dialog.lstIMP(), {"BAD", "GOOD"});
    dialogs.expectMessage(
        platform::ErrorTrap::boxText(platform::vbErrorPrefix, platform::err::SqlRejected, "stage refused"), copyTitle,
        Buttons::OKCancel, GetParam().answer);
    dialog.cmdEXP().click();

    // The refused record left nothing behind, so the next one takes the first id.
    EXPECT_EQ(recordIds(other), GetParam().idsAfter);
    // OK goes on to GOOD; Cancel ends the copying, and then all five tables must be empty.
    const bool next = GetParam().answer == Answer::OK;
    for (const QString& table : recordTables) {
        SCOPED_TRACE(table.toStdString());
        const TableRows good = rowsWithoutId(current(), table, 2);
        // Counts the whole table, not one id, so a row of BAD left under any id would show up.
        EXPECT_EQ(rowCount(other, "SELECT * FROM [" + table + "]"), next ? static_cast<int>(good.size()) : 0);
        if (next) {
            EXPECT_EQ(rowsWithoutId(other, table, 1), good);
        }
    }
}

// BAD would have taken id 1. Its rows are undone, so after OK GOOD gets 1, and after Cancel no
// record is there.
INSTANTIATE_TEST_SUITE_P(, FailureInARecord,
                         ::testing::Values(FailureCase{"Ok", Answer::OK, {1}},
                                           FailureCase{"Cancel", Answer::Cancel, {}}),
                         CaseName());

// The copy writes through the program's own database layer: a target that refuses writing
// shows the number and text that any other write there gives.
TEST_F(CopyRecords, ATargetThatRefusesWritingShowsTheDataLayersError)
{
    addFullRecord(other, 1, "T1");
    openDialog();
    // From here on SQLite refuses writes on this connection but still reads. It is set after the
    // records are in place and the dialog is open.
    current().Execute("PRAGMA query_only=1");
    // The expected text is not written out but taken from a real write that fails on the same
    // connection, so the test holds whatever wording SQLite uses.
    const QString refused = errorBox([&] {
        platform::Recordset rows("SELECT [ID] FROM [E1]", current());
        rows.AddNew();
        rows.Fields(0) = platform::Value::fromInt32(1);
        rows.Update();
    });
    // Makes sure that the sample write failed for the intended reason; otherwise the expected box
    // would be wrong or empty.
    ASSERT_TRUE(refused.contains(QString::number(platform::err::SqlRejected))) << refused.toStdString();
    selectRecords(dialog.lstEXP(), {"T1"});
    dialogs.expectMessage(refused, copyTitle, Buttons::OKCancel, Answer::OK);
    dialog.cmdIMP().click();

    EXPECT_EQ(recordIds(current()), std::vector<int32_t>{});
}

TEST_F(CopyRecords, LeftoverRowsAboveTheLargestRecordStayAndTheCopyGoesAboveThem)
{
    addFullRecord(current(), 1, "NEW");
    addFullRecord(other, 2, "OLD");
    // Rows of deleted records, without their E1 row.
    other.Execute("INSERT INTO [E2] ([ID],[I1],[Q]) VALUES (3, 0, 0.5)");
    other.Execute("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES (8, 0, 0.25)");
    other.Execute("INSERT INTO [G0] ([ID],[IDOBJEKT],[XMAX]) VALUES (5, 11, 7)");
    // Read before the copy, to be compared with the same rows after it.
    const TableRows e2 = rowsWithoutId(other, "E2", 3);
    const TableRows a2 = rowsWithoutId(other, "A2", 8);
    const TableRows g0 = rowsWithoutId(other, "G0", 5);
    openDialog();
    selectRecords(dialog.lstIMP(), {"NEW"});
    dialog.cmdEXP().click();

    EXPECT_EQ(recordIds(other), std::vector<int32_t>({2, 9}));
    expectCopied(current(), 1, other, 9);
    EXPECT_EQ(rowsWithoutId(other, "E2", 3), e2);
    EXPECT_EQ(rowsWithoutId(other, "A2", 8), a2);
    EXPECT_EQ(rowsWithoutId(other, "G0", 5), g0);
}

TEST_F(CopyRecords, TheAnswerIsOkOnlyWhenAnotherProjectWasOpened)
{
    workspace.tag = QStringLiteral("Abbrechen");
    {
        // A dialog of its own, closed without a folder being chosen, so no other project was
        // opened and the tag must stay.
        frmEXPIMP unopened(nullptr);
        unopened.Form_Load();
        unopened.cmdSCHLIESSEN().click();
    }
    EXPECT_EQ(workspace.tag, QStringLiteral("Abbrechen"));
    openDialog();
    dialog.cmdSCHLIESSEN().click();
    EXPECT_EQ(workspace.tag, QStringLiteral("OK"));
}

TEST_F(CopyRecords, EnglishCaptions)
{
    // Has to be set before openDialog, because the captions get their language while the dialog
    // loads and the folder is chosen.
    workspace.sprache = 1;
    openDialog();
    EXPECT_EQ(dialog.windowTitle(), copyTitle);
    EXPECT_EQ(dialog.fraIMP().title(), QStringLiteral("Selected Projekt: PR0001.01"));
    EXPECT_EQ(dialog.fraEXP().title(), QStringLiteral("Project PR0002"));
    EXPECT_EQ(dialog.cmdSCHLIESSEN().text(), QStringLiteral("Quit"));
    EXPECT_EQ(dialog.cmdEXP().toolTip(), QStringLiteral("Export"));
    EXPECT_EQ(dialog.cmdIMP().toolTip(), QStringLiteral("Import"));
}
