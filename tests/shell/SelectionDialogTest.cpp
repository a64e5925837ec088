/*
 * Tests the selection dialog on its own: which records it lists and preselects, what clicks and
 * keys may select, and what each way of leaving it writes. The main window's Tag carries data both
 * ways: open() puts the mode letter there before the form loads, and OK or Cancel replaces it with
 * the answer. Records are stored before open(), because loading reads them into the list. Clicks
 * and keys run the dialog's rules at once, so a warning is queued in dialogs before the step that
 * raises it. OK writes the selection into the AKT flags, which the tests read back from the
 * working copy.
 */
#include "RecordCommandsFixture.h"

#include "platform/BusyCursor.h"
#include "platform/Recordset.h"
#include "platform/Value.h"
#include "support/CaseName.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace shell;

using platform::Answer;
using platform::Buttons;

// The selection dialog as a command shows it, but shown without a modal loop, so the test
// clicks in it directly.
class SelectionDialog : public RecordCommands {
protected:
    // Records A to E with ids 1 to 5, the given ones active.
    void addRecords(const QStringList& active)
    {
        int id = 0;
        for (const char* identifier : {"A", "B", "C", "D", "E"})
            addWorkingRecord(++id, QString::fromLatin1(identifier), active.contains(QString::fromLatin1(identifier)),
                             QStringLiteral("comment of ") + QString::fromLatin1(identifier));
    }

    // The reference holds only until the next call, which replaces the dialog. Tests that loop
    // over cases therefore take a new one in each pass.
    frmAUSWAHL& open(const QString& mode)
    {
        // Set before loading, since the title, the preselection and the rules for clicks follow
        // from the mode.
        main().setTag(mode);
        dialog = std::make_unique<frmAUSWAHL>(&main());
        dialog->Form_Load();
        dialog->setModal(false); // the script answers the modal showings of the commands
        dialog->show();
        // Clicks are aimed at the positions of entries, so the window must be on screen and laid
        // out first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    // The main window is the dialog's parent too. A deleted QObject takes itself out of its
    // parent's children, so the two owners do not clash as long as the dialog is deleted first.
    std::unique_ptr<frmAUSWAHL> dialog;
};

// Of the five records, 0 is left out as the multiple evaluation and 2 for its empty identifier,
// although it is active. The others are stored as 4, 3, 1 and listed by identifier as A1, b2, c.
TEST_F(SelectionDialog, ListsRecordsWithAnIdentifierOtherThanTheMultipleEvaluationInIdentifierOrder)
{
    addWorkingRecord(0, QStringLiteral("M"), false);
    addWorkingRecord(4, QStringLiteral("b2"), false, QStringLiteral("second"));
    addWorkingRecord(2, QString(), true);
    addWorkingRecord(3, QStringLiteral("A1"), false);
    addWorkingRecord(1, QStringLiteral("c"), false);
    frmAUSWAHL& shown = open(QStringLiteral("L"));
    QListWidget& list = shown.lstKEN();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("A1"));
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("b2"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("c"));
    // The entry carries its record's id, here 4 at position 1, so later steps need not look the
    // record up by its text.
    EXPECT_EQ(list.item(1)->data(frmAUSWAHL::roleRecordId).toInt(), 4);
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Datei/Löschen"));

    // The list's tip is the comment of the entry clicked last.
    clickEntry(shown, QStringLiteral("b2"));
    EXPECT_EQ(list.toolTip(), QStringLiteral("second"));
    clickEntry(shown, QStringLiteral("c"));
    // Record c has no comment, so the tip of b2 must be cleared and not left standing.
    EXPECT_EQ(list.toolTip(), QString());
}

// One way to open the dialog: the mode letter, the identifiers active beforehand, and the
// selection and title expected after loading. The name labels the case in the test output.
struct PreselectionCase {
    const char* name;
    const char* mode;
    QStringList active;
    QStringList selected;
    const char* caption;
};

class Preselection : public SelectionDialog, public ::testing::WithParamInterface<PreselectionCase> { };

// Open takes one record: with two active ones the second's preselection clears both, and the
// rules of loading end there, so a third is selected alone.
TEST_P(Preselection, OpensWithTheActiveRecordsSelectedAsTheModeAllows)
{
    const PreselectionCase& c = GetParam();
    // No results are stored for these records, so a check of the preselected ones in mode A would
    // raise warnings.
    addRecords(c.active);
    frmAUSWAHL& shown = open(QString::fromLatin1(c.mode));
    EXPECT_EQ(selectedEntries(shown), c.selected);
    EXPECT_EQ(shown.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(dialogs.shown().empty()) << "preselected records are not checked";
}

// In "open four" A is selected, then B clears both and ends the rules of loading. D is selected
// alone, and E, added to it, is deselected again by the normal rule of Open, so D remains. An
// unknown mode such as X keeps the preselection and gets the plain title.
INSTANTIATE_TEST_SUITE_P(
    Modes, Preselection,
    ::testing::Values(PreselectionCase{"open one", "O", {"B"}, {"B"}, "Datei/Öffnen"},
                      PreselectionCase{"open two", "O", {"A", "C"}, {}, "Datei/Öffnen"},
                      PreselectionCase{"open three", "O", {"A", "B", "D"}, {"D"}, "Datei/Öffnen"},
                      PreselectionCase{"open four", "O", {"A", "B", "D", "E"}, {"D"}, "Datei/Öffnen"},
                      PreselectionCase{"select three", "A", {"A", "B", "D"}, {"A", "B", "D"}, "Datei/Auswahl"},
                      PreselectionCase{"delete three", "L", {"A", "B", "D"}, {"A", "B", "D"}, "Datei/Löschen"},
                      PreselectionCase{"other mode", "X", {"A"}, {"A"}, "Auswahl"}),
    CaseName());

TEST_F(SelectionDialog, OpenKeepsOneEntrySelected)
{
    addRecords({});
    frmAUSWAHL& shown = open(QStringLiteral("O"));
    clickEntry(shown, QStringLiteral("A"));
    clickEntry(shown, QStringLiteral("C"), Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(shown), QStringList{"A"}) << "the entry added is deselected";

    // A range loses only the entry clicked last.
    clickEntry(shown, QStringLiteral("B"));
    // B to D selects three entries and only D is dropped, so two stay selected even in mode O.
    // Open has to count the active records itself for this reason.
    clickEntry(shown, QStringLiteral("D"), Qt::ShiftModifier);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"B", "C"}));
}

// A and E have valid results, D has outdated ones, and B and C have none. Only an entry added to
// others is checked: one without results is warned of and deselected, an outdated one is warned of
// but stays.
TEST_F(SelectionDialog, SelectRefusesARecordWithoutResultsAndWarnsOfOutdatedOnes)
{
    addRecords({});
    addResults(1, false);
    addResults(4, true);
    addResults(5, false);
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    const auto warning = [](const char* identifier) {
        return QStringLiteral("Datensatz ") + QString::fromLatin1(identifier)
            + QStringLiteral(" muß zuerst einzeln ausgewertet werden!");
    };

    clickEntry(shown, QStringLiteral("C"));
    EXPECT_EQ(selectedEntries(shown), QStringList{"C"}) << "a record alone is not checked";
    // A plain click replaces C, so A is again a selection of one and is not checked.
    clickEntry(shown, QStringLiteral("A"));

    dialogs.expectMessage(warning("C"), QStringLiteral("Datei/Auswahl"), Buttons::OKOnly, Answer::OK);
    clickEntry(shown, QStringLiteral("C"), Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(shown), QStringList{"A"}) << "no A1 row: deselected";

    dialogs.expectMessage(warning("D"), QStringLiteral("Datei/Auswahl"), Buttons::OKOnly, Answer::OK);
    clickEntry(shown, QStringLiteral("D"), Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"A", "D"})) << "BONEU true: stays";

    // E has valid results, so it joins A and D without a box.
    clickEntry(shown, QStringLiteral("E"), Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"A", "D", "E"}));
    EXPECT_TRUE(dialogs.allAnswered());
}

// Keys that change the selection apply the rules as clicks do: a range stretched onto an
// outdated record warns of it, and the tip follows the entry moved to.
TEST_F(SelectionDialog, KeysFollowTheRulesOfClicks)
{
    addRecords({});
    addResults(1, false);
    addResults(2, true);
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    QListWidget& list = shown.lstKEN();
    // Makes A the current entry, from which Shift+Down stretches the range to B.
    clickEntry(shown, QStringLiteral("A"));
    dialogs.expectMessage(QStringLiteral("Datensatz B muß zuerst einzeln ausgewertet werden!"),
                          QStringLiteral("Datei/Auswahl"), Buttons::OKOnly, Answer::OK);
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"A", "B"}));
    EXPECT_EQ(list.toolTip(), QStringLiteral("comment of B"));
    EXPECT_TRUE(dialogs.allAnswered());
}

// A single user action on a dialog in which A is already selected, with the warnings it must raise
// and the selection it must leave.
struct SelectionWayCase {
    const char* name;
    std::function<void(frmAUSWAHL&)> select; // done after a click on A
    QStringList warned;                      // the records warned of, each once, in list order
    QStringList selected;
};

class SelectionWay : public SelectionDialog, public ::testing::WithParamInterface<SelectionWayCase> { };

// Every entry a change selects is checked, however many one change selects; each refused entry
// is warned of once. A has valid results, B none, C outdated ones, D valid ones, E none.
TEST_P(SelectionWay, ChecksEachEntryItSelectsOnce)
{
    const SelectionWayCase& c = GetParam();
    addRecords({});
    addResults(1, false);
    addResults(3, true);
    addResults(4, false);
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    clickEntry(shown, QStringLiteral("A"));
    // The boxes are answered in the order queued, so this also checks that the warnings come in
    // list order.
    for (const QString& identifier : c.warned)
        dialogs.expectMessage(QStringLiteral("Datensatz ") + identifier
                                  + QStringLiteral(" muß zuerst einzeln ausgewertet werden!"),
                              QStringLiteral("Datei/Auswahl"), Buttons::OKOnly, Answer::OK);
    c.select(shown);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(selectedEntries(shown), c.selected);
}

// The range from A to E adds four entries. B and E have no results and are deselected with a
// warning, C is warned of and stays, D passes silently: three boxes, and A, C, D remain. Shift+End
// must give the same. Typing E selects an entry without results, but alone, so it is not checked.
INSTANTIATE_TEST_SUITE_P(
    ClicksAndKeys, SelectionWay,
    ::testing::Values(
        SelectionWayCase{
            "Ctrl click", [](frmAUSWAHL& d) { clickEntry(d, QStringLiteral("B"), Qt::ControlModifier); }, {"B"}, {"A"}},
        SelectionWayCase{"Shift click range",
                         [](frmAUSWAHL& d) { clickEntry(d, QStringLiteral("E"), Qt::ShiftModifier); },
                         {"B", "C", "E"},
                         {"A", "C", "D"}},
        SelectionWayCase{"Shift End",
                         [](frmAUSWAHL& d) { QTest::keyClick(&d.lstKEN(), Qt::Key_End, Qt::ShiftModifier); },
                         {"B", "C", "E"},
                         {"A", "C", "D"}},
        SelectionWayCase{"Ctrl Space after Ctrl Down",
                         [](frmAUSWAHL& d) {
                             // Moves the current entry to B without selecting it; no rule may act
                             // yet.
                             QTest::keyClick(&d.lstKEN(), Qt::Key_Down, Qt::ControlModifier);
                             // Toggles B into the selection, which is the change that gets checked
                             // and refused.
                             QTest::keyClick(&d.lstKEN(), Qt::Key_Space, Qt::ControlModifier);
                         },
                         {"B"},
                         {"A"}},
        SelectionWayCase{"Ctrl A selects nothing more",
                         [](frmAUSWAHL& d) { QTest::keyClick(&d.lstKEN(), Qt::Key_A, Qt::ControlModifier); },
                         {},
                         {"A"}},
        SelectionWayCase{"typing an identifier selects its entry alone",
                         [](frmAUSWAHL& d) { QTest::keyClick(&d.lstKEN(), Qt::Key_E); },
                         {},
                         {"E"}}),
    CaseName());

// Cancel in the box of a failed check leaves the handler with the default pointer, whatever
// pointer stood before; the entry stays selected, unchecked.
TEST_F(SelectionDialog, CancelInTheBoxOfAFailedCheckLeavesTheDefaultPointer)
{
    addRecords({});
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    clickEntry(shown, QStringLiteral("A"));
    // A was clicked alone and needed no check. The missing table is first noticed when B is added.
    main().project().cnnX().Execute(QStringLiteral("DROP TABLE [A1]"));
    // Runs the check's query for B, whose id is 2, to get the engine's own failure text.
    const QString box = errorBox([&] {
        platform::Recordset(QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=?"), main().project().cnnX(),
                            {platform::Value::fromInt32(2)});
    });
    // A pointer other than the default, so that the expectation below shows it was reset and not
    // just untouched.
    platform::setMousePointer(11);
    dialogs.expectMessage(box, QStringLiteral("Datei/Auswahl"), Buttons::OKCancel, Answer::Cancel);
    clickEntry(shown, QStringLiteral("B"), Qt::ControlModifier);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"A", "B"}));
}

// The record's own id decides, not a lookup of its identifier, which another record may share
// in another letter case.
TEST_F(SelectionDialog, SelectChecksTheResultsOfTheEntrysOwnRecord)
{
    // If results were looked up by identifier without regard to case, "x" could lead to this
    // record, which has none, and the entry would be refused.
    addWorkingRecord(0, QStringLiteral("X"), false); // the multiple evaluation: no results of its own
    addWorkingRecord(1, QStringLiteral("A"), true);
    addWorkingRecord(2, QStringLiteral("x"), false);
    addResults(1, false);
    addResults(2, false);
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    // A is preselected as the active record, so adding x makes two entries and triggers the check.
    clickEntry(shown, QStringLiteral("x"), Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(shown), (QStringList{"A", "x"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Placing the dialog by the main window's client area is the last step of its load.
class SelectionDialogOverUnmeasurableWindow : public SelectionDialog {
protected:
    // The window must be swapped in by the constructor, because SetUp, which runs after it, starts
    // the main window.
    SelectionDialogOverUnmeasurableWindow() : window(useUnmeasurableWindow()) { }

    // Its measurable flag switches the failure on and off while a test runs.
    UnmeasurableWindow& window;
};

// OK in the box of a failed load goes on to the load's end, which ends the rules of loading:
// Select refuses a record without results from the first click on, and the tip follows the
// entry. Cancel leaves the load there, the rules of loading with it: no check, no tip.
TEST_F(SelectionDialogOverUnmeasurableWindow, ALoadLeftAtAFailureKeepsTheLoadingRulesOnlyAfterCancel)
{
    addRecords({});
    addResults(1, false);
    for (const Answer answer : {Answer::OK, Answer::Cancel}) {
        const bool cancelled = answer == Answer::Cancel;
        SCOPED_TRACE(cancelled ? "Cancel" : "OK");
        // Off only while the dialog loads, so that the placing fails and nothing after it does.
        window.measurable = false;
        // The box already carries the title of mode A, because the title is set before the dialog
        // is placed.
        dialogs.expectMessage(UnmeasurableWindow::failure(), QStringLiteral("Datei/Auswahl"), Buttons::OKCancel,
                              answer);
        frmAUSWAHL& shown = open(QStringLiteral("A"));
        window.measurable = true;
        // Stops the test if the load did not fail, since the clicks below would then prove
        // nothing.
        ASSERT_TRUE(dialogs.allAnswered());

        clickEntry(shown, QStringLiteral("A"));
        // After Cancel no box is queued: a warning for B would show that the rules of loading had
        // ended after all.
        if (!cancelled)
            dialogs.expectMessage(QStringLiteral("Datensatz B muß zuerst einzeln ausgewertet werden!"),
                                  QStringLiteral("Datei/Auswahl"), Buttons::OKOnly, Answer::OK);
        clickEntry(shown, QStringLiteral("B"), Qt::ControlModifier);
        EXPECT_TRUE(dialogs.allAnswered());
        // After OK, B has no results and is refused, so A is left. After Cancel it is not checked
        // and both stay selected.
        EXPECT_EQ(selectedEntries(shown), cancelled ? QStringList({"A", "B"}) : QStringList{"A"});
        EXPECT_EQ(shown.lstKEN().toolTip(), cancelled ? QString() : QStringLiteral("comment of B"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(SelectionDialog, OkWritesTheSelectionIntoEveryListedRecordOnly)
{
    addRecords({"A", "C"});
    // Records 6 and 0 are active but not in the list. Writing the selection must not reach them.
    addWorkingRecord(6, QString(), true); // not listed: keeps its flag
    addWorkingRecord(0, QStringLiteral("M"), true);
    main().project().setChanged(false);
    frmAUSWAHL& shown = open(QStringLiteral("L"));
    // Both are preselected, so the Ctrl clicks take them out again and OK confirms an empty
    // selection.
    clickEntry(shown, QStringLiteral("A"), Qt::ControlModifier);
    clickEntry(shown, QStringLiteral("C"), Qt::ControlModifier);
    ASSERT_TRUE(selectedEntries(shown).isEmpty());
    clickOk(shown);

    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(main().Tag(), QStringLiteral("OK"));
    // Ids 1 to 5 are listed and all inactive now, A and C having lost their flags, while 0 and 6
    // still read "Wahr".
    EXPECT_EQ(rows(QStringLiteral("SELECT [ID],[AKT] FROM [E1] ORDER BY [ID]")),
              (QStringList{"0|Wahr", "1|Falsch", "2|Falsch", "3|Falsch", "4|Falsch", "5|Falsch", "6|Wahr"}));
    EXPECT_FALSE(main().project().changed()) << "the command that showed the dialog decides";
}

TEST_F(SelectionDialog, OkInAnEmptyListWritesNothingAndConfirms)
{
    // The multiple evaluation is the only record and is not listed, so the dialog has no row to
    // write.
    addWorkingRecord(0, QStringLiteral("M"), false);
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    EXPECT_EQ(shown.lstKEN().count(), 0);
    clickOk(shown);
    EXPECT_EQ(main().Tag(), QStringLiteral("OK"));
    EXPECT_EQ(rows(QStringLiteral("SELECT [AKT] FROM [E1]")), QStringList{"Falsch"});
}

TEST_F(SelectionDialog, CancelEscAndTheCloseBoxWriteNothing)
{
    // The close box gives no answer: Tag keeps the mode letter "A", which a command can tell from
    // "OK" just as it can "Abbrechen".
    const struct {
        const char* name;
        std::function<void(frmAUSWAHL&)> leave;
        const char* answer;
    } cases[] = {
        {"cancel button", [](frmAUSWAHL& d) { clickCancel(d); }, "Abbrechen"},
        {"Esc", [](frmAUSWAHL& d) { QTest::keyClick(&d.lstKEN(), Qt::Key_Escape); }, "Abbrechen"},
        {"close box", [](frmAUSWAHL& d) { d.close(); }, "A"},
    };
    addRecords({"A"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAUSWAHL& shown = open(QStringLiteral("A"));
        // A plain click moves the selection from A to B, so a write on leaving would change the
        // active record.
        clickEntry(shown, QStringLiteral("B"));
        c.leave(shown);
        EXPECT_FALSE(shown.isVisible());
        EXPECT_EQ(main().Tag(), QString::fromLatin1(c.answer));
        // A is still active, so the next pass again opens with A preselected.
        EXPECT_EQ(activeIdentifiers(), QStringList{"A"});
    }
}

TEST_F(SelectionDialog, EnterConfirmsAsTheOkButton)
{
    addRecords({"A"});
    frmAUSWAHL& shown = open(QStringLiteral("A"));
    clickEntry(shown, QStringLiteral("E"));
    // The key goes to the list, which has the focus after a click on an entry, and must still
    // reach the OK button.
    QTest::keyClick(&shown.lstKEN(), Qt::Key_Return);
    EXPECT_EQ(main().Tag(), QStringLiteral("OK"));
    EXPECT_EQ(activeIdentifiers(), QStringList{"E"});
}

TEST_F(SelectionDialog, AFailedWriteShowsItsBoxCancelKeepsTheDialogOpenWithTheRowsWrittenSoFar)
{
    addRecords({"A"});
    // Refuses updates of record 2 only. ABORT undoes just the failing statement, so rows written
    // by earlier statements stay written.
    main().project().cnnX().Execute(QStringLiteral("CREATE TRIGGER refused BEFORE UPDATE ON [E1] WHEN NEW.[ID]=2 "
                                                   "BEGIN SELECT RAISE(ABORT,'refused'); END"));
    // Runs into the same trigger directly to get the text of the box. B keeps its inactive flag,
    // because the update is refused.
    const QString box =
        errorBox([&] { main().project().cnnX().Execute(QStringLiteral("UPDATE [E1] SET [AKT]=true WHERE [ID]=2")); });
    frmAUSWAHL& shown = open(QStringLiteral("L"));
    // Selects B alone, so OK has to write A as inactive first and then B as active, where it
    // fails.
    clickEntry(shown, QStringLiteral("B"));

    dialogs.expectMessage(box, QStringLiteral("Datei/Löschen"), Buttons::OKCancel, Answer::Cancel);
    clickOk(shown);
    EXPECT_TRUE(shown.isVisible());
    // Cancel stops before the answer is set: Tag still holds the mode, and the user can try again
    // in the open dialog.
    EXPECT_EQ(main().Tag(), QStringLiteral("L"));
    EXPECT_TRUE(activeIdentifiers().isEmpty()) << "A was written before B failed";

    // The second try meets the same failure. OK in its box lets the handler run to its end, so the
    // dialog closes and confirms although B was not made active.
    dialogs.expectMessage(box, QStringLiteral("Datei/Löschen"), Buttons::OKCancel, Answer::OK);
    clickOk(shown);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(main().Tag(), QStringLiteral("OK"));
    EXPECT_TRUE(activeIdentifiers().isEmpty());
}
