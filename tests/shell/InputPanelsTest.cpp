/*
 * Tests how an input begun with New ends: panel 8 of the status bar stores the record, panel 9
 * discards it, and Ctrl+S and the form's own close lead to the same two ends. A typical test adds
 * records, calls newInput(), clicks a panel and then compares the rows of E1, the project's
 * changed flag, the boxes shown and the state of the window. A refused, declined or failed store
 * has to leave the input open, yet still raise the panel and restore the pointer. That is why
 * expectInputEnded() and expectEndSteps() are separate checks.
 */
#include "RecordCommandsFixture.h"

#include "loadtest/mdiEINGABE.h"
#include "platform/DoEvents.h"
#include "platform/FlexGrid.h"
#include "platform/RuntimeError.h"
#include "shell/MainMenu.h"
#include "shell/StatusBar.h"
#include "shell/StatusPanel.h"
#include "shell/mdiAUTOSTART.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace shell;

using platform::Answer;
using platform::Buttons;
using Bevel = StatusPanel::Bevel;

namespace {

// A message box that fails with a run-time error instead of showing; every other box goes to
// the script. The script answers again afterwards.
class FailingBox : public platform::DialogService {
public:
    // Takes over as the dialog service as soon as it is constructed. The script has to outlive it,
    // because other boxes are forwarded there and the destructor puts the script back in charge.
    FailingBox(ScriptedDialogs& script, QString text, int number)
        : script_(script), text_(std::move(text)), number_(number)
    {
        platform::setDialogService(this);
    }
    ~FailingBox() override { platform::setDialogService(&script_); }

    Answer message(const platform::MessageRequest& request) override
    {
        // The whole text has to match. The failing request never reaches the script, so it does
        // not count among the boxes that `dialogs` reports as shown.
        if (request.text == text_)
            throw platform::RuntimeError(number_);
        return script_.message(request);
    }
    QString input(const platform::InputRequest& request) override { return script_.input(request); }
    std::optional<int32_t> colour(const platform::ColourRequest& request) override { return script_.colour(request); }
    platform::PrintChoice print(const platform::PrintRequest& request) override { return script_.print(request); }

private:
    ScriptedDialogs& script_;
    QString text_;
    int number_;
};

// The identifier appears as it was typed, not as it is stored: with "A" in the database and "a" in
// the form, the question names a.
QString overwriteQuestion(const QString& identifier)
{
    return QStringLiteral("Soll der vorhandene Datensatz ") + identifier + QStringLiteral(" überschrieben werden?");
}

} // namespace

class InputPanels : public RecordCommands {
protected:
    StatusPanel& panel(int index) { return main().stbMAIN().panel(index); }
    // Needs an open input, so call it after newInput() and before the input ends. A test that goes
    // on after a close has to keep its own QPointer instead.
    mdiEINGABE& form()
    {
        EXPECT_NE(main().inputForm(), nullptr);
        return *main().inputForm();
    }

    // New, and the identifier typed into its box.
    void newInput(const QString& identifier)
    {
        main().menus().action(QStringLiteral("mnuNEU")).trigger();
        form().txtKEN().setFocus();
        QTest::keyClicks(&form().txtKEN(), identifier);
    }

    // Deletions asked for with deleteLater() wait for an event loop, and a test body does not run
    // in one. The call below delivers those pending for all objects at once, so that the checks
    // after a click see the form gone.
    void clickPanel(int index)
    {
        QTest::mouseClick(&panel(index), Qt::LeftButton);
        // The form goes once the command has returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The input situation has ended, or it has not.
    void expectInputEnded(bool ended)
    {
        // Three signs have to change together: the form is gone, the input panels are hidden and
        // the record menus are enabled again. A mix of them would leave the user with commands
        // that do not fit the situation.
        EXPECT_EQ(main().inputForm() == nullptr, ended);
        EXPECT_EQ(inputPanelsShown(), !ended);
        EXPECT_EQ(recordMenusEnabled(), ended);
    }

    // The end steps have run: the panel raised, the default pointer.
    void expectEndSteps(int index)
    {
        EXPECT_EQ(panel(index).bevel(), Bevel::Raised);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // One string per record with its fields parted by bars, in order of ID: "3|A|Falsch" is record
    // 3 with identifier A, not active.
    QStringList records() { return rows(QStringLiteral("SELECT [ID],[KEN],[AKT] FROM [E1] ORDER BY [ID]")); }

    // Keys go where the keyboard sends them: the first opens the cell's editor.
    void typeCell(int row, int col, const char* text)
    {
        platform::FlexGrid& grid = form().msgFLX(0);
        grid.setFocus();
        grid.setRow(row);
        grid.setCol(col);
        // The focus widget is looked up again for each key, since the editor takes the focus after
        // the first. Of "100", the 1 goes to the grid and both zeros to the editor.
        for (const char key : std::string(text))
            QTest::keyClick(QApplication::focusWidget(), key);
    }
};

// The highest ID is 7, so the new record gets 8, and the gaps at 1, 2 and 4 to 6 stay unused. Two
// records start out active to show that the store clears all of them and not just the first it
// finds.
TEST_F(InputPanels, StoringANewIdentifierGivesTheNextIdAndMakesItTheOnlyActiveRecord)
{
    addWorkingRecord(0, QStringLiteral("M"), false);
    addWorkingRecord(3, QStringLiteral("A"), true);
    addWorkingRecord(7, QStringLiteral("B"), true);
    // Adding records may have touched the flag. It is cleared here so that the check below sees
    // what the store itself did.
    main().project().setChanged(false);
    newInput(QStringLiteral("N"));
    clickPanel(8);

    EXPECT_EQ(records(), (QStringList{"0|M|Falsch", "3|A|Falsch", "7|B|Falsch", "8|N|Wahr"}));
    EXPECT_EQ(panel6(), QStringLiteral("N"));
    EXPECT_TRUE(main().project().changed());
    expectInputEnded(true);
    expectEndSteps(8);
    EXPECT_EQ(files.pauses, std::vector<int>{250}) << "the pressed look";
}

// The new ID has to be one above the highest found in any of the five tables, not just in E1.
// Otherwise the new record would inherit rows: with a stage left under ID 9 and E1 empty, an ID
// taken from E1 alone would be 1, but 10 is expected.
TEST_F(InputPanels, ANewIdNeverMeetsRowsAnotherRecordLeftBehind)
{
    const struct {
        const char* name;
        const char* leftRow; // a row of a record whose E1 row is gone
        int newId;
    } cases[] = {
        {"empty project", nullptr, 1},
        {"readings", "INSERT INTO [E2] ([ID],[I1]) VALUES (4,0)", 5},
        {"results", "INSERT INTO [A1] ([ID]) VALUES (6)", 7},
        {"stages", "INSERT INTO [A2] ([ID],[I1]) VALUES (9,1)", 10},
        {"figure settings", "INSERT INTO [G0] ([ID],[IDOBJEKT]) VALUES (2,11)", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the record the previous pass stored. Without this the figure settings case
        // would follow the stored ID 10 and get 11 instead of 3.
        for (const char* table : {"E1", "E2", "A1", "A2", "G0"})
            main().project().cnnX().Execute(QStringLiteral("DELETE FROM [") + QString::fromLatin1(table) + u']');
        if (c.leftRow)
            main().project().cnnX().Execute(QString::fromLatin1(c.leftRow));
        newInput(QStringLiteral("N"));
        clickPanel(8);
        EXPECT_EQ(records(), QStringList{QStringLiteral("%1|N|Wahr").arg(c.newId)});
    }
}

// The typed "a" has to find the stored "A", so the search ignores case. After a Yes the record
// keeps ID 3 but takes the new spelling and becomes the active one, while record 5 loses that
// mark. After a No both rows stay as they were.
TEST_F(InputPanels, StoringAnExistingIdentifierOverwritesItInPlaceOnYes)
{
    addWorkingRecord(3, QStringLiteral("A"), false);
    addWorkingRecord(5, QStringLiteral("B"), true);
    addResults(3, false);
    main().project().cnnX().Execute(QStringLiteral("INSERT INTO [G0] ([ID],[IDOBJEKT]) VALUES (3,11)"));
    const QString title = QStringLiteral("OK");

    main().project().setChanged(false);
    dialogs.expectMessage(overwriteQuestion("a"), title, Buttons::YesNo, Answer::No);
    newInput(QStringLiteral("a"));
    clickPanel(8);
    EXPECT_EQ(records(), (QStringList{"3|A|Falsch", "5|B|Wahr"}));
    EXPECT_EQ(form().txtKEN().text(), QStringLiteral("a")) << "the input stays";
    expectInputEnded(false);
    expectEndSteps(8);
    EXPECT_FALSE(main().project().changed());

    dialogs.expectMessage(overwriteQuestion("a"), title, Buttons::YesNo, Answer::Yes);
    // Nothing is typed again: the form still holds the input after the No, so a second click on
    // the panel is enough to repeat the question.
    clickPanel(8);
    EXPECT_EQ(records(), (QStringList{"3|a|Wahr", "5|B|Falsch"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM [E2] WHERE [ID]=3")), QStringList{"0"})
        << "the readings are the form's";
    // Results and figure settings are not the store's.
    EXPECT_EQ(rows(QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=3")), QStringList{"Falsch"});
    EXPECT_EQ(rows(QStringLiteral("SELECT [IDOBJEKT] FROM [G0] WHERE [ID]=3")), QStringList{"11"});
    EXPECT_EQ(panel6(), QStringLiteral("a"));
    EXPECT_TRUE(main().project().changed());
    expectInputEnded(true);
}

// A Yes to the overwrite question would store nothing after all: the row read in part is
// refused first, and the stored record stays as it was.
TEST_F(InputPanels, ARowReadInPartIsRefusedBeforeTheOverwriteQuestion)
{
    // The stored record has a complete reading, so a store that wrongly went ahead would show up
    // as a changed row in E2.
    insertTestRecord(main().project().cnnX(),
                     {.id = 3, .ken = QStringLiteral("A"), .readings = {{0.01f, 0, 100, 200, 300}}});
    const QStringList before = rows(QStringLiteral("SELECT * FROM [E2] ORDER BY [I1]"));
    main().project().setChanged(false);
    // This is the one box scripted. The identifier A exists, so the overwrite question would come
    // next if the reading were not checked first.
    dialogs.expectMessage(QStringLiteral("Bei Messung Nr. 0 sind nicht alle Meßuhren abgelesen."),
                          QStringLiteral("SONDRU"), Buttons::OKOnly, Answer::OK);
    newInput(QStringLiteral("A"));
    // With this option the single value typed in column 5 is too little for a reading. The last
    // test of the file types the same two cells under optM1 and is allowed to store them. Grid row
    // 1 is reading no. 0 in the message.
    QTest::mouseClick(&form().optM3(), Qt::LeftButton);
    form().SSTab().setCurrentIndex(1);
    typeCell(1, 3, "1");
    // Return ends the editing of the first cell, so that the next one is begun from the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeCell(1, 5, "100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    clickPanel(8);

    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(records(), QStringList{"3|A|Wahr"});
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM [E2] ORDER BY [I1]")), before);
    EXPECT_FALSE(main().project().changed());
    expectInputEnded(false);
    expectEndSteps(8);
}

struct IdentifierCase {
    const char* name;
    const char* typed;
    QStringList before; // rows of E1 as "id|KEN", all inactive
    QStringList after;  // rows of E1 as "id|KEN|AKT"
    bool overwrite;     // the store asks and is answered Yes
};

class StoredIdentifier : public InputPanels, public ::testing::WithParamInterface<IdentifierCase> { };

// Identifiers that must neither break the statements nor find the wrong record.
TEST_P(StoredIdentifier, IsFoundAsItIsTyped)
{
    const IdentifierCase& c = GetParam();
    // Splits at the first bar and takes all that follows as the identifier: "1|O'Neil" gives ID 1
    // and O'Neil. The records are added inactive, so a Wahr in the result comes from the store.
    for (const QString& row : c.before)
        addWorkingRecord(row.section(u'|', 0, 0).toInt(), row.section(u'|', 1), false);
    const QString typed = QString::fromUtf8(c.typed);
    if (c.overwrite)
        dialogs.expectMessage(overwriteQuestion(typed), QStringLiteral("OK"), Buttons::YesNo, Answer::Yes);
    newInput(typed);
    clickPanel(8);
    EXPECT_EQ(records(), c.after);
    expectInputEnded(true);
}

// The apostrophes would end a quoted SQL text too early if they went into a statement as they are;
// the third case would even turn the rest into a condition. In the last case the record with ID 0
// is also called M, yet no question is expected and a second M is stored under ID 1: record 0 does
// not count as a match.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, StoredIdentifier,
    ::testing::Values(
        IdentifierCase{"apostrophe new", "O'Neil", {"1|A"}, {"1|A|Falsch", "2|O'Neil|Wahr"}, false},
        IdentifierCase{"apostrophe existing", "O'Neil", {"1|O'Neil", "2|A"}, {"1|O'Neil|Wahr", "2|A|Falsch"}, true},
        IdentifierCase{"quote trick", "x' OR '", {"1|A"}, {"1|A|Falsch", "2|x' OR '|Wahr"}, false},
        IdentifierCase{"named as the multiple evaluation", "M", {"0|M"}, {"0|M|Falsch", "1|M|Wahr"}, false}),
    CaseName());

// A close of the input form (its close box, Ctrl+F4) that arrives while a store lets events run
// is refused: the store reads the form and, when it ends without storing, the input goes on.
TEST_F(InputPanels, TheFormClosedWhileItIsStoredStays)
{
    addWorkingRecord(3, QStringLiteral("A"), true);
    newInput(QStringLiteral("A"));
    // Becomes null if the form is deleted, so the checks below can tell without touching a dead
    // object.
    QPointer<mdiEINGABE> shown = &form();
    dialogs.expectMessage(overwriteQuestion(QStringLiteral("A")), QStringLiteral("OK"), Buttons::YesNo, Answer::No);
    // The question lets events run, as the store's transfers do.
    dialogs.setWhileMessageShown([](const platform::MessageRequest&) { platform::doEvents(); });
    // Tries to close the form whenever events are pumped, for as long as this object lives. It is
    // made after the form is open because it asks for the form at each attempt.
    const ClosingInsideEventPumps closing([&] { return shown.data(); });

    clickPanel(8);

    // Without at least one attempt the remaining checks would pass without having tested anything.
    EXPECT_GT(closing.attempts(), 0);
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(main().inputForm(), shown.data());
    EXPECT_TRUE(shown->isVisible());
    expectInputEnded(false);
    expectEndSteps(8);
}

TEST_F(InputPanels, ABlankIdentifierIsRefusedBeforeItIsLookedFor)
{
    addWorkingRecord(1, QString(), false); // would be offered for overwriting
    main().project().setChanged(false);
    dialogs.expectMessage(QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"),
                          Buttons::OKOnly, Answer::OK);
    // Two blanks count as no identifier. Taken literally or trimmed, they must not lead to the
    // record whose KEN is empty.
    newInput(QStringLiteral("  "));
    clickPanel(8);
    EXPECT_EQ(records(), QStringList{"1||Falsch"});
    EXPECT_FALSE(main().project().changed());
    expectInputEnded(false);
    expectEndSteps(8);
}

TEST_F(InputPanels, DiscardingWritesNothingAndKeepsPanelAndChangedFlag)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    main().project().setChanged(false);
    newInput(QStringLiteral("N"));
    clickPanel(9);
    EXPECT_EQ(records(), QStringList{"1|A|Wahr"});
    EXPECT_EQ(panel6(), QStringLiteral("-")) << "as New left it";
    EXPECT_FALSE(main().project().changed());
    expectInputEnded(true);
    expectEndSteps(9);
}

// The user's three ways to close a child window of the main window.
enum class OwnClose { CloseBox, CtrlF4, WindowMenu };

struct OwnCloseCase {
    const char* name;
    OwnClose close;
};

class InputFormsOwnClose : public InputPanels, public ::testing::WithParamInterface<OwnCloseCase> {
protected:
    void close(OwnClose how)
    {
        // The form sits inside a QMdiSubWindow, and that frame owns the system menu used below.
        auto& frame = *qobject_cast<QMdiSubWindow*>(form().parentWidget());
        switch (how) {
        case OwnClose::CloseBox: {
            // The maximised form has its buttons at the right end of the menu bar.
            QWidget* buttons = main().menuBar()->cornerWidget(Qt::TopRightCorner);
            ASSERT_NE(buttons, nullptr);
            QStyleOptionComplex option;
            // The corner widget is one control that draws several buttons. The style is asked
            // where its close button lies, with all the sub-controls switched on so that the
            // layout matches the one on screen.
            option.initFrom(buttons);
            option.subControls = QStyle::SC_All;
            const QRect box =
                buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, buttons);
            QTest::mouseClick(buttons, Qt::LeftButton, {}, box.center());
            break;
        }
        case OwnClose::CtrlF4:
            // Sent to the native window and not to a widget, so that the key passes through Qt's
            // shortcut handling as it does from the keyboard.
            QTest::keyClick(main().windowHandle(), Qt::Key_F4, Qt::ControlModifier);
            break;
        case OwnClose::WindowMenu:
            // The entry is found by its shortcut, which does not depend on the wording or position
            // of the menu entries.
            for (QAction* entry : frame.systemMenu()->actions())
                if (entry->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                    entry->trigger();
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The input situation ends only by storing or discarding: the form's own close discards, so
// no panel is left offering to store a form that is gone.
TEST_P(InputFormsOwnClose, DiscardsAsPanelNine)
{
    addWorkingRecord(1, QStringLiteral("A"), true);
    main().project().setChanged(false);
    main().show();
    main().activateWindow();
    // Shortcuts work in the active window only, so without this wait the Ctrl+F4 case could do
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    newInput(QStringLiteral("N"));
    QPointer<mdiEINGABE> shown = &form();
    // Taken while panel 8 is still shown, since the panel is hidden once the input has ended. It
    // is in the main window's coordinates because the later click goes to that window and not to
    // the panel.
    const QPoint okPlace = panel(8).mapTo(&main(), panel(8).rect().center());

    close(GetParam().close);

    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(records(), QStringList{"1|A|Wahr"});
    EXPECT_FALSE(main().project().changed());
    expectInputEnded(true);
    expectEndSteps(9);
    // Where OK stood, the user's click reaches no command.
    QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, okPlace);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(records(), QStringList{"1|A|Wahr"});
}

INSTANTIATE_TEST_SUITE_P(Closes, InputFormsOwnClose,
                         ::testing::Values(OwnCloseCase{"close box", OwnClose::CloseBox},
                                           OwnCloseCase{"Ctrl F4", OwnClose::CtrlF4},
                                           OwnCloseCase{"window menu", OwnClose::WindowMenu}),
                         CaseName());

// The start page stays for the whole run: a form closed over it leaves it filling the window.
TEST_F(InputPanels, TheStartPageFillsTheWindowAgainWhenTheInputFormGoes)
{
    main().show();
    newInput(QStringLiteral("N"));
    clickPanel(9);
    // Lets the window changes caused by closing the form take effect before the start page's state
    // is read.
    QCoreApplication::processEvents();
    const QWidget* startWindow = main().startPage()->parentWidget();
    EXPECT_TRUE(startWindow->isVisible());
    EXPECT_TRUE(startWindow->isMaximized());
}

TEST_F(InputPanels, CtrlSStoresAsPanelEightWithoutThePressedLook)
{
    newInput(QStringLiteral("K"));
    // The key goes to the identifier box, where the user is typing, so the shortcut has to work
    // from inside the form. No pause is recorded, because the pause belongs to a mouse press on
    // the bar.
    QTest::keyClick(&form().txtKEN(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(records(), QStringList{"1|K|Wahr"});
    expectInputEnded(true);
    EXPECT_TRUE(files.pauses.empty());
    expectEndSteps(8);
}

TEST_F(InputPanels, APressOnTheBarPausesAndInsetsOnlyTheShownCommandPanelUnderThePointer)
{
    QTest::mousePress(&panel(1), Qt::LeftButton);
    EXPECT_EQ(files.pauses, std::vector<int>{250}) << "also over an information panel";
    // Before New the command panels are hidden, and a press elsewhere on the bar must not change
    // their look.
    for (int i = 8; i <= StatusBar::panelCount; ++i)
        EXPECT_EQ(panel(i).bevel(), Bevel::Raised) << "hidden panel " << i;
    QTest::mouseRelease(&panel(1), Qt::LeftButton);

    newInput(QStringLiteral("N"));
    // Press and release are sent separately because the inset look exists only between them. The
    // release then completes the click and discards the input, even with the right button.
    QTest::mousePress(&panel(9), Qt::RightButton);
    EXPECT_EQ(panel(9).bevel(), Bevel::Inset);
    EXPECT_EQ(panel(8).bevel(), Bevel::Raised);
    EXPECT_EQ(files.pauses, (std::vector<int>{250, 250}));
    // Any button clicks a panel, so no press leaves it inset.
    QTest::mouseRelease(&panel(9), Qt::RightButton);
    expectInputEnded(true);
    expectEndSteps(9);
}

TEST_F(InputPanels, PanelsWithoutAnInputCommandOnlyEnd)
{
    // Panels 1 and 6 give information and have no bevel, while 14 lies in the command range from 8
    // on and must end raised. None of them may show a box or leave the wait pointer behind.
    for (int index : {1, 6, 14}) {
        SCOPED_TRACE(index);
        panel(index).setVisible(true);
        clickPanel(index);
        EXPECT_EQ(panel(index).bevel(), index >= 8 ? Bevel::Raised : Bevel::None);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // These two numbers go straight to the handler instead of through a click, and must also end
    // without a box.
    main().stbMAIN_PanelClick(0);
    main().stbMAIN_PanelClick(16);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(recordMenusEnabled());
}

// `number` is the run-time error raised in place of the overwrite question. `box` tells whether
// the user hears of it: 380 and 32755 end the command silently, 13 shows an error box.
struct FailureCase {
    const char* name;
    int number;
    bool box;
};

class FailureInAPanelCommand : public InputPanels, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(FailureInAPanelCommand, EndsThroughTheEndSteps)
{
    const FailureCase& c = GetParam();
    addWorkingRecord(1, QStringLiteral("A"), false);
    main().project().setChanged(false);
    if (c.box)
        dialogs.expectMessage(errorBox([&] { throw platform::RuntimeError(c.number); }), QStringLiteral("OK"),
                              Buttons::OKCancel, Answer::Cancel);
    // The identifier has to exist already, because the failure is raised by the overwrite question
    // and a new identifier would never ask it.
    newInput(QStringLiteral("A"));
    {
        // The block keeps the replacement in force for the click alone; the script answers again
        // before the results are checked.
        const FailingBox failing(dialogs, overwriteQuestion("A"), c.number);
        clickPanel(8);
    }
    // The failed question is not counted, so error 13 gives one box, its error message, and the
    // other two numbers give none.
    EXPECT_EQ(dialogs.shown().size(), c.box ? 1U : 0U);
    EXPECT_EQ(records(), QStringList{"1|A|Falsch"});
    EXPECT_FALSE(main().project().changed());
    expectInputEnded(false);
    expectEndSteps(8);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FailureInAPanelCommand,
                         ::testing::Values(FailureCase{"invalid property value", 380, false},
                                           FailureCase{"dialog cancelled", 32755, false},
                                           FailureCase{"type mismatch", 13, true}),
                         CaseName());

TEST_F(InputPanels, InEnglishTheOverwriteQuestionRunsTheFileIntoTheIdentifier)
{
    // The language is settled when a window loads, so this test builds a second one under an
    // English locale. The helpers newInput() and clickPanel() work on the fixture's window, which
    // is why their steps are written out here.
    TempWorkspace local;
    const LocaleScope english(platform::UserLocale::english());
    InstalledWindow window;
    ASSERT_TRUE(window.MDIForm_Load());
    insertTestRecord(window.project().cnnX(), {.id = 1, .ken = QStringLiteral("A"), .akt = false});
    dialogs.expectMessage(QStringLiteral("Do you want to overwrite the fileA?"), QStringLiteral("OK"), Buttons::YesNo,
                          Answer::No);
    window.menus().action(QStringLiteral("mnuNEU")).trigger();
    ASSERT_NE(window.inputForm(), nullptr);
    window.inputForm()->txtKEN().setText(QStringLiteral("A"));
    QTest::mouseClick(&window.stbMAIN().panel(8), Qt::LeftButton);
    EXPECT_NE(window.inputForm(), nullptr);
}

TEST_F(InputPanels, ATestTypedStoredAndSavedReachesTheProjectDatabaseAsTheActiveRecord)
{
    newInput(QStringLiteral("P1"));
    QTest::mouseClick(&form().optM1(), Qt::LeftButton);
    form().SSTab().setCurrentIndex(1);
    typeCell(1, 3, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeCell(1, 5, "100"); // the editor is still open: the store takes its text
    // Makes sure the editor is still open before the store. If it had closed already, the test
    // would not show that the store takes over unfinished text.
    ASSERT_FALSE(form().txtFLX(0).isHidden());
    clickPanel(8);
    expectInputEnded(true);

    main().menus().action(QStringLiteral("mnuSPEICHERN")).trigger();
    EXPECT_FALSE(main().project().changed());
    // Reads the project database file, so the record is found only if Save carried it there after
    // the store.
    EXPECT_EQ(
        rowCount(files.projectDatabase(), QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='P1' AND [AKT]=true")), 1);
    // The value typed in column 3 arrives as Q and the one in column 5 as S1. The ID is 1 because
    // the project held no records before.
    EXPECT_EQ(firstValue(files.projectDatabase(), QStringLiteral("SELECT [S1] FROM [E2] WHERE [ID]=1 AND [Q]=1")),
              QStringLiteral("100"));
}
