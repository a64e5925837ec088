/*
 * Works the readings form as an operator does, with keys, clicks, a drag and scrolling, and checks
 * what the grid, the stored record, the clipboard and the workspace end up with. Message boxes are
 * scripted before the action that raises them, because a box is answered while that action is
 * still running. Entering a cell or clicking the grid completes the readings: loads are carried
 * down, elapsed times are filled in and a missing time is asked for.
 */
#include "InputFormFixture.h"

#include "grid/clsFLX.h"
#include "loadtest/ReadingsGridLayout.h"
#include "platform/ErrorTexts.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/CommandEventPump.h"
#include "support/LocaleScope.h"
#include "support/TestRecords.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using platform::Answer;
using platform::Buttons;

namespace {

using namespace loadtest::readingColumn;

class InputFormEvents : public InputFormFixture {
protected:
    // A one-gauge form with the identifier given and as many empty data rows, made with the
    // insert button.
    void prepareRows(int rows)
    {
        // The identifier comes first: leaving it blank raises a message box and puts the focus
        // back, so the later clicks would not get through.
        typeIdentifier("P1");
        chooseGauges(1);
        form->SSTab().setCurrentIndex(1);
        // The form starts with one data row, so rows - 1 clicks are enough: prepareRows(3) gives
        // Rows() == 4 with the header.
        for (int r = 1; r < rows; ++r)
            QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
    }

    // Call this before the step that raises the box. The number is the one in the index column,
    // which starts at 0, so grid row 3 is reading 2.
    void expectMissingElapsedTime(const QString& number, Answer answer)
    {
        dialogs.expectMessage("Zeitdifferenz von Messung Nr. " + number + " muß > 0 sein!", "SONDRU", Buttons::OKCancel,
                              answer);
    }
};

// ---- the numeric keypad's decimal key ----------------------------------------------------------

struct KeypadCase {
    std::string name;
    bool english;
    Qt::Key keypadKey; // what the keyboard layout puts on the key
    bool inGrid;
    QString expected;
};

void PrintTo(const KeypadCase& c, std::ostream* out) { *out << c.name; }

class KeypadDecimal : public InputFormEvents, public ::testing::WithParamInterface<KeypadCase> { };

// The cases send the sign that the user's notation does not use, a period for German and a comma
// for English, so a key passed on unchanged would show up in the text.
TEST_P(KeypadDecimal, TypesTheUsersDecimalSeparator)
{
    const KeypadCase& c = GetParam();
    LocaleScope locale(c.english ? platform::UserLocale::english() : platform::UserLocale::german());
    ws.dezimalpunkt = c.english ? "." : ",";
    prepareRows(1);
    QWidget& target = c.inGrid ? static_cast<QWidget&>(grid()) : form->txtQV();
    if (c.inGrid)
        goToCell(1, Gauge1);
    else
        form->txtQV().setFocus();
    typed("1");
    pressed(c.keypadKey, Qt::KeypadModifier);
    typed("5");
    if (!c.inGrid) {
        EXPECT_EQ(form->txtQV().text(), c.expected);
        return;
    }
    // The editor still holds the typed text, such as 1,5; Return commits it and the cell is filled
    // up to 1,50.
    EXPECT_EQ(cellEditor().text(), c.expected.left(3));
    pressed(Qt::Key_Return);
    EXPECT_EQ(grid().TextMatrix(1, Gauge1), c.expected);
    // Closing the editor must give the focus back to the grid, or the next key would not reach it.
    EXPECT_EQ(QApplication::focusWidget(), &target);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeypadDecimal,
                         ::testing::Values(KeypadCase{"German text box", false, Qt::Key_Period, false, "1,5"},
                                           KeypadCase{"English text box", true, Qt::Key_Comma, false, "1.5"},
                                           KeypadCase{"German grid editor", false, Qt::Key_Period, true, "1,50"},
                                           KeypadCase{"English grid editor", true, Qt::Key_Comma, true, "1.50"}),
                         CaseName());

// The key does two things at once: it opens the editor and becomes its first character, already
// turned into the comma.
TEST_F(InputFormEvents, TheKeypadDecimalKeyOnTheGridOpensTheEditorWithTheSeparator)
{
    prepareRows(1);
    goToCell(1, Gauge1);
    pressed(Qt::Key_Period, Qt::KeypadModifier);
    ASSERT_TRUE(cellEditorOpen());
    EXPECT_EQ(cellEditor().text(), ",");
}

// ---- command keys --------------------------------------------------------------------------------

TEST_F(InputFormEvents, CtrlSStoresThroughPanelEightFromAnyControlAndAltQQuits)
{
    prepareRows(1);
    // Panel 8 is hidden here, and Ctrl+S still has to reach it, once from a text box and once from
    // the grid.
    ASSERT_FALSE(ws.panelVisible(8));
    form->txtKEN().setFocus();
    pressed(Qt::Key_S, Qt::ControlModifier);
    goToCell(1, Gauge1);
    pressed(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ws.clickedPanels, std::vector<int>({8, 8}));
    EXPECT_EQ(ws.quitCalls, 0);
    pressed(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(ws.quitCalls, 1);
}

TEST_F(InputFormEvents, CopyAndPasteKeysActOnTheGridOnlyWhenItHasTheFocus)
{
    prepareRows(2);
    grid().setTextMatrix(1, Load, "0,01");
    grid().setTextMatrix(1, Elapsed, "0,10");
    grid().setTextMatrix(2, Load, "0,08");
    grid().setTextMatrix(2, Elapsed, "1,00");
    // A known text, so the next comparison cannot pass on something left in the clipboard.
    QApplication::clipboard()->setText("unverändert");

    form->txtKOM().setFocus();
    typed("Feld");
    pressed(Qt::Key_A, Qt::ControlModifier);
    pressed(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Feld");
    form->txtQV().setFocus();
    pressed(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->txtQV().text(), "Feld");
    EXPECT_EQ(columnTexts(Load), QStringList({"0,01", "0,08"}));

    goToCell(1, Load);
    pressed(Qt::Key_Down, Qt::ShiftModifier);
    pressed(Qt::Key_Right, Qt::ShiftModifier);
    pressed(Qt::Key_C, Qt::ControlModifier);
    // The selection is two rows by two columns: tabs part the columns, a carriage return parts the
    // rows, and none follows the final row.
    EXPECT_EQ(QApplication::clipboard()->text(), "0,01\t0,10\r0,08\t1,00");
    goToCell(1, Gauge1);
    QApplication::clipboard()->setText("1000");
    pressed(Qt::Key_V, Qt::ControlModifier);
    // Pasted text is kept as it is, while the same number typed into a gauge cell ends up as
    // 1000,00.
    EXPECT_EQ(grid().TextMatrix(1, Gauge1), "1000");
}

TEST_F(InputFormEvents, TheCopyAndPasteButtonsAndTheRowButtonsWorkOnTheGrid)
{
    prepareRows(3);
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(columnTexts(Number), QStringList({"0", "1", "2"}));
    grid().setTextMatrix(2, Load, "0,08");
    goToCell(2, Load);
    QTest::mouseClick(&form->cmdK(0), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "0,08");
    goToCell(3, Load);
    QTest::mouseClick(&form->cmdE(0), Qt::LeftButton);
    EXPECT_EQ(grid().TextMatrix(3, Load), "0,08");

    goToCell(2, Load);
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    // Row 2 is gone and the value pasted into row 3 has moved up, with the blank row 1 still
    // before it.
    EXPECT_EQ(columnTexts(Load), QStringList({"", "0,08"}));
    // Two more removals use up the remaining rows, which disables the grid; the insert enables it
    // again with one row numbered 0.
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    EXPECT_FALSE(grid().Enabled());
    QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
    EXPECT_TRUE(grid().Enabled());
    EXPECT_EQ(columnTexts(Number), QStringList({"0"}));
}

TEST_F(InputFormEvents, GridEventsFromARunningCommandsEventPumpChangeNoReading)
{
    // A store reads the grid row by row and lets events run on its way: a click or key that
    // changed the grid meanwhile would store half the old and half the new readings.
    prepareRows(3);
    grid().setTextMatrix(2, Load, "0,08");
    goToCell(2, Load);
    // This differs from the 0,08 in the current cell, so both a copy, which changes the clipboard,
    // and a paste, which changes the cell, would show in state().
    QApplication::clipboard()->setText("1000");
    // The grid with its captions, the gauge option, the clipboard and a box of the general data,
    // as the store would see them.
    const auto state = [&] {
        QStringList cells;
        for (int r = 0; r < grid().Rows(); ++r)
            for (int c = 0; c < grid().Cols(); ++c)
                cells << grid().TextMatrix(r, c);
        return cells << (form->optM3().isChecked() ? "three gauges" : "one gauge") << QApplication::clipboard()->text()
                     << form->txtQV().text();
    };
    const QStringList before = state();
    const QStringList oneGaugeCaptions = captions();
    // The option comes last: its click takes the focus from the grid.
    const std::pair<const char*, std::function<void()>> events[] = {
        {"row inserted", [&] { QTest::mouseClick(&form->cmdH(0), Qt::LeftButton); }},
        {"row removed", [&] { QTest::mouseClick(&form->cmdW(0), Qt::LeftButton); }},
        {"cell typed", [] { pressed(Qt::Key_5); }},
        {"cell double-clicked", [&] { QTest::mouseDClick(grid().viewport(), Qt::LeftButton); }},
        {"cell copied by Ctrl+C", [] { pressed(Qt::Key_C, Qt::ControlModifier); }},
        {"cell pasted by Ctrl+V", [] { pressed(Qt::Key_V, Qt::ControlModifier); }},
        {"keypad decimal key", [] { pressed(Qt::Key_Comma, Qt::KeypadModifier); }},
        {"general data typed", [&] { QTest::keyClick(&form->txtQV(), Qt::Key_7); }},
        {"gauge option clicked", [&] { QTest::mouseClick(&form->optM3(), Qt::LeftButton); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        deliverInsideACommandsEventPump(ws.commands(), event);
        EXPECT_EQ(state(), before);
        // An open editor would not appear in the cell texts, so it is checked separately.
        EXPECT_FALSE(cellEditorOpen());
    }
    // With no command running, the same button and option work.
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    EXPECT_EQ(columnTexts(Number).size(), 2);
    QTest::mouseClick(&form->optM3(), Qt::LeftButton);
    EXPECT_TRUE(form->optM3().isChecked());
    // The captions change with the option, so a click that got through inside the loop would have
    // shown in state() too.
    EXPECT_NE(captions(), oneGaugeCaptions);
}

TEST_F(InputFormEvents, RemovingEveryReadingAndStoringDeletesTheRecordsReadings)
{
    TestRecord stored;
    stored.id = 5;
    stored.oneGauge = true;
    stored.readings = {{0.01f, 0, 100}, {0.01f, 1, 101}, {0.08f, 1, 110}};
    insertTestRecord(ws.cnnX(), stored);
    form->OEFFNEN(5);
    form->SSTab().setCurrentIndex(1);
    goToCell(2, Gauge1);
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    ASSERT_TRUE(form->OK(5));
    // The readings are numbered anew from 0 without a gap: 110 was the third and is now stored as
    // 1.
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT I1, S1 FROM E2 ORDER BY I1"), QStringList({"0|100", "1|110"}));

    // This empties the grid. Its one blank row must not be stored as a reading, and storing must
    // still succeed so that the old ones go.
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    QTest::mouseClick(&form->cmdW(0), Qt::LeftButton);
    ASSERT_TRUE(form->OK(5));
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT COUNT(*) FROM E2"), QStringList({"0"}));
}

TEST_F(InputFormEvents, DraggingTheFillHandleCopiesTheCellDownwards)
{
    prepareRows(4);
    enterCell(1, Gauge1, "1000");
    QWidget* viewport = grid().viewport();
    const QRect anchor = cellInViewport(1, Gauge1);
    // Two pixels inside the cell's right edge, where a press starts a fill instead of a selection.
    const QPoint inFillBand(anchor.right() - 2, anchor.center().y());
    const QPoint target = cellInViewport(3, Gauge1).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inFillBand);
    // Built by hand so that the left button counts as held during the move; the event's own button
    // is NoButton, as Qt has it for moves.
    QMouseEvent move(QEvent::MouseMove, target, viewport->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(columnTexts(Gauge1), QStringList({"1000,00", "1000,00", "1000,00", ""}));
}

TEST_F(InputFormEvents, ScrollingTheGridCommitsTheOpenEditor)
{
    prepareRows(40);
    goToCell(1, Gauge1);
    keypadTyped("7");
    ASSERT_TRUE(cellEditorOpen());
    grid().verticalScrollBar()->setValue(5);
    EXPECT_FALSE(cellEditorOpen());
    EXPECT_EQ(grid().TextMatrix(1, Gauge1), "7,00");
}

// ---- the record identifier -------------------------------------------------------------------------

TEST_F(InputFormEvents, LeavingABlankIdentifierByTabOrClickKeepsTheFocusThere)
{
    form->txtKEN().setFocus();
    typed("  ");
    dialogs.expectMessage("Datensatzkennzeichnung fehlt!", "Datenfehler", Buttons::OKOnly, Answer::OK);
    pressed(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &form->txtKEN());

    dialogs.expectMessage("Datensatzkennzeichnung fehlt!", "Datenfehler", Buttons::OKOnly, Answer::OK);
    // The click is refused as a whole: the focus returns and the option stays unselected.
    QTest::mouseClick(&form->optM3(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &form->txtKEN());
    EXPECT_FALSE(form->optM3().isChecked());
    ASSERT_TRUE(dialogs.allAnswered());

    typed("P1");
    pressed(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &form->txtKOM());
    QTest::mouseClick(&form->optM3(), Qt::LeftButton);
    EXPECT_TRUE(form->optM3().isChecked());
}

// A box that fails on its way up reaches the program's last-resort box; the next leave of a blank
// identifier is checked again all the same.
TEST_F(InputFormEvents, ABlankIdentifierIsCheckedAgainAfterItsBoxFailed)
{
    form->txtKEN().setFocus();
    typed("  ");
    // The hook sees the last-resort box as well, so it checks the title: throwing there too would
    // keep that box from being answered.
    dialogs.setWhileMessageShown([](const platform::MessageRequest& box) {
        if (box.title == QLatin1String("Datenfehler"))
            throw platform::RuntimeError(platform::err::OutOfMemory);
    });
    dialogs.expectMessage("VB-Error: 7\n" + platform::errorText(platform::err::OutOfMemory), "SONDRU", Buttons::OKOnly,
                          Answer::OK);
    pressed(Qt::Key_Tab);
    // The hook has to go before the next leave, whose box must come up normally. The test then
    // puts the focus back itself, wherever the failed check left it.
    dialogs.setWhileMessageShown(nullptr);
    ASSERT_TRUE(dialogs.allAnswered());
    form->txtKEN().setFocus();

    dialogs.expectMessage("Datensatzkennzeichnung fehlt!", "Datenfehler", Buttons::OKOnly, Answer::OK);
    pressed(Qt::Key_Tab);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(QApplication::focusWidget(), &form->txtKEN());
}

TEST_F(InputFormEvents, TheEnglishFormAsksForTheFileName)
{
    // The language has to be set before loadForm(), so that it is in force while the form is
    // loaded.
    ws.sprache = 1;
    loadForm();
    form->txtKEN().setFocus();
    dialogs.expectMessage("File name is missing!", "Data error", Buttons::OKOnly, Answer::OK);
    pressed(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &form->txtKEN());
    EXPECT_EQ(dialogs.shown().back().icon, platform::Icon::Exclamation);
}

TEST_F(InputFormEvents, TheFocusLeavingForAnotherWindowIsNoMoveToCheck)
{
    QLineEdit elsewhere;
    elsewhere.show();
    form->txtKEN().setFocus();
    // The identifier is blank, yet no box may come: the focus goes to another window, not to
    // another control of the form.
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
}

// ---- whose events the form sees -------------------------------------------------------------------

// An input form that counts the events of one other widget reaching its filter.
class FormWatchingOthers : public mdiEINGABE {
public:
    explicit FormWatchingOthers(const QObject& other) : other_(other) { }
    int eventsOfOther = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &other_)
            ++eventsOfOther;
        // Handing the event on keeps the form's own handling and its verdict on whether the event
        // is consumed.
        return mdiEINGABE::eventFilter(watched, event);
    }

private:
    const QObject& other_;
};

TEST_F(InputFormEvents, TheFormSeesNoEventOfAWidgetOutsideIt)
{
    QLineEdit elsewhere;
    FormWatchingOthers watching(elsewhere);
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    QTest::keyClicks(&elsewhere, "12");
    // A filter on the whole application would count the keys typed here; the text 12 proves that
    // they did arrive.
    EXPECT_EQ(watching.eventsOfOther, 0);
    EXPECT_EQ(elsewhere.text(), "12");
}

TEST_F(InputFormEvents, AControlMadeAfterTheFormSendsItsKeysThroughTheForm)
{
    prepareRows(1);
    form->SSTab().setCurrentIndex(0);
    // The new box belongs to the first tab page, which deletes it. Nothing is registered with the
    // form by hand, so the form has to pick it up by itself.
    auto* added = new QLineEdit(form->SSTab().widget(0));
    added->show();
    added->setFocus();
    pressed(Qt::Key_S, Qt::ControlModifier);
    keypadTyped("1.5");
    EXPECT_EQ(ws.clickedPanels, std::vector<int>({8}));
    EXPECT_EQ(added->text(), "1,5");
}

// ---- completion of the readings --------------------------------------------------------------------

TEST_F(InputFormEvents, ReadingsWithoutClockTimesCountTheMinutesOfTheirStage)
{
    prepareRows(6);
    // With row 5 loaded first, the 0.01 of row 1 is carried down as far as row 4, and the 0.08 of
    // row 5 to row 6. The minutes start again with the new stage: 0, 0.10, 1, 2, then 0.10, 1.
    enterCell(5, Load, "0.08");
    enterCell(1, Load, "0.01");
    EXPECT_EQ(columnTexts(Load), QStringList({"0,01", "0,01", "0,01", "0,01", "0,08", "0,08"}));
    EXPECT_EQ(columnTexts(Elapsed), QStringList({"0", "0,10", "1,00", "2,00", "0,10", "1,00"}));
    EXPECT_FALSE(cellEditorOpen());
}

// Rows inserted into a test and left without a reading, above the zero reading and between two
// readings, are no moments of the test: none is asked for a time, and the readings keep their
// minutes.
TEST_F(InputFormEvents, RowsWithoutAReadingNeedNoTimeAndChangeNoMinutes)
{
    prepareRows(3);
    enterCell(1, Load, "0.01");
    enterCell(1, Gauge1, "0");
    enterCell(2, Gauge1, "0.1");
    enterCell(3, Gauge1, "0.2");
    ASSERT_EQ(columnTexts(Elapsed), QStringList({"0", "0,10", "1,00"}));
    // From the bottom up, so that the first insert does not shift the second position. Afterwards
    // rows 1 and 4 are empty and the readings are in rows 2, 3 and 5, which are elapsed[1], [2]
    // and [4].
    for (const int row : {3, 1}) {
        goToCell(row, Gauge1);
        QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
    }
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cellInViewport(5, Number).center());
    const QStringList elapsed = columnTexts(Elapsed);
    EXPECT_EQ((QStringList{elapsed[1], elapsed[2], elapsed[4]}), QStringList({"0", "0,10", "1,00"}));
    EXPECT_EQ(elapsed[0], "");
    EXPECT_FALSE(cellEditorOpen());
}

struct MissingTimeCase {
    std::string name;
    QString pastedTime; // into the reading's clock-time cell
    int editorCol;
};

void PrintTo(const MissingTimeCase& c, std::ostream* out) { *out << c.name; }

class MissingElapsedTime : public InputFormEvents, public ::testing::WithParamInterface<MissingTimeCase> { };

// The typed 0 leaves row 3 without a valid time. The editor opens in the elapsed-time cell, or in
// the clock-time cell if that holds a text that is no clock time.
TEST_P(MissingElapsedTime, OKOpensTheEditorWhereTheTimeBelongs)
{
    prepareRows(3);
    enterCell(1, Load, "0.01");
    if (!GetParam().pastedTime.isEmpty()) {
        QApplication::clipboard()->setText(GetParam().pastedTime);
        goToCell(3, Time);
        pressed(Qt::Key_V, Qt::ControlModifier);
    }
    expectMissingElapsedTime("2", Answer::OK);
    enterCell(3, Elapsed, "0");
    ASSERT_TRUE(cellEditorOpen());
    EXPECT_EQ(form->FLX(0).EZNR(), 3);
    EXPECT_EQ(form->FLX(0).ESNR(), GetParam().editorCol);
    // The editor opens with the cell's present text, so a wrong entry such as x can be corrected.
    EXPECT_EQ(cellEditor().text(), grid().TextMatrix(3, GetParam().editorCol));
    EXPECT_EQ(dialogs.shown().back().icon, platform::Icon::None);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingElapsedTime,
                         ::testing::Values(MissingTimeCase{"no clock time", "", Elapsed},
                                           MissingTimeCase{"a clock time that is none", "x", Time}),
                         CaseName());

TEST_F(InputFormEvents, CancelGoesOnToTheNextReadingWithoutElapsedTime)
{
    prepareRows(4);
    enterCell(1, Load, "0.01");
    // Set directly, without the completion that a typed cell triggers, so this zero is first met
    // after the entry in row 4.
    grid().setTextMatrix(2, Elapsed, "0");
    // Cancel passes over reading 1 in grid row 2 and the check goes on. Reading 2 has its minutes
    // filled in and raises no box; reading 3 in grid row 4 does, and its OK opens the editor
    // there.
    expectMissingElapsedTime("1", Answer::Cancel);
    expectMissingElapsedTime("3", Answer::OK);
    enterCell(4, Elapsed, "0");
    EXPECT_EQ(form->FLX(0).EZNR(), 4);
    EXPECT_EQ(form->FLX(0).ESNR(), Elapsed);
}

} // namespace
