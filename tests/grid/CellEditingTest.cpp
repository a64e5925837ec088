/*
 * Drives the grid's cell editing with real mouse and key events. A double click or a typed
 * character on the grid makes clsFLX open the text box or the combo box over the current cell;
 * Enter or a click on the grid hands the text back, which is checked by the column's kind and
 * limits, formatted and stored. A refused text leaves the editor open and the cell as it was. The
 * fixture sets kinds, formats and limits column by column, and the tests script the message boxes
 * before the step that raises them.
 */
#include "ExpectedBoxes.h"
#include "GridForm.h"

#include "platform/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;

namespace {

// These numbers index the lists in SetUp, so a change of the column order has to be made in both
// places.
constexpr int IndexCol = 0;
constexpr int DateCol = 1;
constexpr int TimeCol = 2;
constexpr int LoadCol = 3;
constexpr int ElapsedCol = 4;
constexpr int GaugeCol = 5;
constexpr int ComboCol = 6;

// A readings grid with a combo column: the index checked from 0 to 100, the gauge from 0 to
// 10, the combo from 0 to 50; the load and the elapsed time unchecked.
class CellEditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clsFLX& engine = form.engine;
        // The kinds in column order: 1 index, 4 date, 5 time, 0 plain value, 6 elapsed time, 0
        // again for the gauge, and 7 combo.
        form.layOut({1, 4, 5, 0, 6, 0, 7});
        engine.setELST1({"Nr.", "Datum", "Zeit", "q{t,1}m", "{g,1}Dt", "Meßuhr 1", "Art"});
        engine.setELCBO(ComboCol, {"10", "20", "30"});
        // A column without a format keeps the text exactly as typed; "#0.00" turns "1,5" into
        // "1,50".
        engine.setELFORMAT({"#0", "dd/mm/yy", "hh:mm:ss", std::nullopt, "#0.00", std::nullopt, std::nullopt});
        // A minimum and a maximum that are both 0 count as no limits, which is how the load and
        // the elapsed time go unchecked. Date and time have no values at all.
        engine.setELMIN({0, std::nullopt, std::nullopt, 0, 0, 0, 0});
        engine.setELMAX({100, std::nullopt, std::nullopt, 0, 0, 10, 50});
        form.grid.setRows(3);
        // Needs the rows to exist already. It numbers from 0, so row 1 shows "0" and row 2 shows
        // "1".
        engine.NUMMERIEREN();
    }

    void doubleClick(int row, int col)
    {
        const QPoint at = form.cellCentre(row, col);
        // A single click on the cell comes first, as it does when a user double-clicks.
        QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The cast gives both branches a common type, since pointers to two different widget classes
    // do not convert to each other.
    QWidget* editorOf(int col) { return col == ComboCol ? static_cast<QWidget*>(&form.comboBox) : &form.textBox; }

    // Opens the editor on the cell by a double click, types the text and presses Enter.
    void enter(int row, int col, const QString& text)
    {
        doubleClick(row, col);
        QWidget* editor = editorOf(col);
        // The editor opens with the cell's text, so that is selected and deleted first. An empty
        // text therefore commits an empty cell.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // isHidden asks whether the editor itself was hidden, so the answer does not depend on the
    // form being on screen.
    bool textBoxOpen() const { return !form.textBox.isHidden(); }
    bool comboBoxOpen() const { return !form.comboBox.isHidden(); }

    GridForm form;
};

} // namespace

TEST_F(CellEditingTest, ADoubleClickOpensTheTextBoxExactlyOverTheCellWithItsTextSelected)
{
    form.grid.setTextMatrix(2, GaugeCol, "12,50");
    doubleClick(2, GaugeCol);
    ASSERT_TRUE(textBoxOpen());
    EXPECT_EQ(form.textBox.geometry(), form.cellRect(2, GaugeCol));
    EXPECT_TRUE(form.textBox.alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(form.textBox.text(), "12,50");
    EXPECT_EQ(form.textBox.selectedText(), "12,50");
    // The whole text is selected with the cursor at its start, so the first character typed
    // replaces it all.
    EXPECT_EQ(form.textBox.cursorPosition(), 0);
    EXPECT_EQ(form.engine.EZNR(), 2);
    EXPECT_EQ(form.engine.ESNR(), GaugeCol);
}

TEST_F(CellEditingTest, TypingOnACellOpensTheTextBoxWithThatCharacter)
{
    form.grid.setRow(1);
    form.grid.setCol(LoadCol);
    QTest::keyClick(&form.grid, '7');
    ASSERT_TRUE(textBoxOpen());
    EXPECT_TRUE(form.textBox.alignment().testFlag(Qt::AlignLeft));
    EXPECT_EQ(form.textBox.text(), "7");
    // The cursor stands behind the character with nothing selected, so further typing continues
    // the text instead of overwriting it.
    EXPECT_EQ(form.textBox.cursorPosition(), 1);
    EXPECT_FALSE(form.textBox.hasSelectedText());
}

TEST_F(CellEditingTest, TypingOnAComboCellAppendsTheCharacterToTheCellText)
{
    form.grid.setTextMatrix(1, ComboCol, "30");
    form.grid.setRow(1);
    form.grid.setCol(ComboCol);
    QTest::keyClick(&form.grid, '7');
    ASSERT_TRUE(comboBoxOpen());
    EXPECT_FALSE(textBoxOpen());
    // The combo box keeps the cell's "30" and adds the key to it, giving "307", although that is
    // not one of its three items.
    EXPECT_EQ(form.comboBox.currentText(), "307");
    EXPECT_EQ(form.comboBox.count(), 3);
    const QRect cell = form.cellRect(1, ComboCol);
    // Position and width must match the cell; the height is not compared.
    EXPECT_EQ(form.comboBox.geometry().topLeft(), cell.topLeft());
    EXPECT_EQ(form.comboBox.width(), cell.width());
}

TEST_F(CellEditingTest, SpaceAndEscapeOnTheGridOpenNothing)
{
    form.grid.setRow(1);
    form.grid.setCol(LoadCol);
    QTest::keyClick(&form.grid, Qt::Key_Space);
    QTest::keyClick(&form.grid, Qt::Key_Escape);
    EXPECT_FALSE(textBoxOpen());
    EXPECT_FALSE(comboBoxOpen());
}

TEST_F(CellEditingTest, AColumnOfAKindAboveComboOpensNoEditor)
{
    // Kind 9 lies above 7, the combo kind. Neither the double click nor the key may open an editor
    // or touch the "3" in the cell.
    form.engine.setELSTYP({1, 4, 5, 0, 6, 9, 7});
    form.grid.setTextMatrix(1, GaugeCol, "3");
    doubleClick(1, GaugeCol);
    QTest::keyClick(&form.grid, '5');
    EXPECT_FALSE(textBoxOpen());
    EXPECT_FALSE(comboBoxOpen());
    EXPECT_EQ(form.grid.TextMatrix(1, GaugeCol), "3");
}

TEST_F(CellEditingTest, ArrowKeysChooseTheCellTheEditorOpensOn)
{
    form.grid.setRow(1);
    form.grid.setCol(LoadCol);
    // From row 1, column 3, the two keys lead to row 2, column 4, and the editor has to open
    // there.
    QTest::keyClick(&form.grid, Qt::Key_Right);
    QTest::keyClick(&form.grid, Qt::Key_Down);
    QTest::keyClick(&form.grid, '4');
    ASSERT_TRUE(textBoxOpen());
    EXPECT_EQ(form.engine.EZNR(), 2);
    EXPECT_EQ(form.engine.ESNR(), ElapsedCol);
    EXPECT_EQ(form.textBox.geometry(), form.cellRect(2, ElapsedCol));
}

TEST_F(CellEditingTest, EnterCommitsTheCheckedAndFormattedText)
{
    struct Case {
        int col;
        const char* typed;
        const char* cell;
    };
    // Blanks around a number are accepted and kept, and 10 shows that the upper limit itself is
    // allowed. The load takes a negative number because it has no limits. The date and the time
    // are completed to their formats: "9:05" becomes "09:05:00".
    const std::vector<Case> cases{
        {LoadCol, "-0,1", "-0,1"},   {GaugeCol, " 5 ", " 5 "},          {GaugeCol, "10", "10"},
        {IndexCol, "42", "42"},      {DateCol, "1.2.2003", "01.02.03"}, {TimeCol, "9:05", "09:05:00"},
        {ElapsedCol, "1,5", "1,50"}, {ElapsedCol, "2", "2,00"},         {ComboCol, "20", "20"},
    };
    for (const Case& c : cases) {
        enter(2, c.col, c.typed);
        EXPECT_EQ(form.grid.TextMatrix(2, c.col), c.cell) << c.typed;
        EXPECT_FALSE(textBoxOpen()) << c.typed;
        EXPECT_FALSE(comboBoxOpen()) << c.typed;
    }
}

TEST_F(CellEditingTest, ARefusedTextKeepsTheEditorOpenAndTheCellUnchanged)
{
    struct Case {
        int col;
        const char* typed;
        QString message;
        QString title;
    };
    // The box title depends on the kind of the column. A point is not read as a thousands
    // separator, so "1.000" is no number, and a time that cannot exist gets the same message as a
    // bad date. "2,5" is refused as not whole because the index has limits here.
    const std::vector<Case> cases{
        {GaugeCol, "10,5", outOfLimits("0", "10"), "MSFlexGrid / Spalte Meßuhr 1"},
        {GaugeCol, "1.000", NotANumber, "MSFlexGrid / Spalte Meßuhr 1"},
        {IndexCol, "2,5", NotWhole, "MSFlexGrid / Indexspalte Nr."},
        {IndexCol, "150", outOfLimits("0", "100"), "MSFlexGrid / Indexspalte Nr."},
        {DateCol, "abc", NotADate, "MSFlexGrid / Datumsspalte Datum"},
        {TimeCol, "25:00", NotADate, "MSFlexGrid / Uhrzeitspalte Zeit"},
        {ComboCol, "70", outOfLimits("0", "50"), "MSFlexGrid / Spalte Art"},
    };
    for (const Case& c : cases) {
        // Written straight into the grid, past the checks, as a marker that shows whether the
        // refused text reached the cell.
        form.grid.setTextMatrix(2, c.col, "old");
        {
            // The script covers just the refused entry; the correction further down runs after it
            // has ended and must need no box.
            ScriptedDialogs dialogs;
            dialogs.expectMessage(c.message, c.title, Buttons::OKOnly, Answer::OK);
            enter(2, c.col, c.typed);
        }
        QWidget* editor = editorOf(c.col);
        EXPECT_FALSE(editor->isHidden()) << c.typed;
        EXPECT_EQ(form.grid.TextMatrix(2, c.col), "old") << c.typed;
        const QString shown = c.col == ComboCol ? form.comboBox.currentText() : form.textBox.text();
        EXPECT_EQ(shown, c.typed);
        // Corrected and committed again, the editor closes.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        // An empty text is taken even in columns with limits. The editor has to be closed before
        // the next case, because an open one keeps others from opening.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(editor->isHidden()) << c.typed;
        EXPECT_EQ(form.grid.TextMatrix(2, c.col), "") << c.typed;
    }
}

TEST_F(CellEditingTest, WithoutLimitsAnIndexTakesAnyNumberButNoOtherText)
{
    // With minimum and maximum both 0 the index loses its limits and with them the test for a
    // whole number. "2,5" passes, and the format "#0" rounds it to "3".
    form.engine.setELMAX({0, std::nullopt, std::nullopt, 0, 0, 10, 50});
    enter(1, IndexCol, "2,5");
    EXPECT_EQ(form.grid.TextMatrix(1, IndexCol), "3") << "formatted as a whole number";
    // Here the minimum is missing while the maximum is 100. The text must still be a number, so
    // "x" is refused and the earlier "3" stays.
    form.engine.setELMIN({std::nullopt, std::nullopt, std::nullopt, 0, 0, 0, 0});
    form.engine.setELMAX({100, std::nullopt, std::nullopt, 0, 0, 10, 50});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(NotANumber, "MSFlexGrid / Indexspalte Nr.", Buttons::OKOnly, Answer::OK);
        enter(1, IndexCol, "x");
    }
    EXPECT_TRUE(textBoxOpen());
    EXPECT_EQ(form.grid.TextMatrix(1, IndexCol), "3");
}

// The load and the elapsed time have no limits: what is typed must still be a number in the
// user's notation (German here), or the readings would be computed from a text they cannot use.
TEST_F(CellEditingTest, AColumnWithoutLimitsTakesOnlyNumbers)
{
    struct Case {
        int col;
        const char* typed;
        QString box; // the message shown, or empty when the text is taken
        QString cell;
    };
    const QString overflow = errorBox(platform::err::Overflow);
    // With a German locale the decimal sign is the comma, so "0.20" and "1.5" are no numbers.
    // "1e40" is one, but it exceeds the range of single precision, which ends near 3.4e38, and is
    // reported as an overflow.
    const std::vector<Case> cases{
        {LoadCol, "0.20", NotANumber, "old"},
        {LoadCol, "abc", NotANumber, "old"},
        {LoadCol, "1.5", NotANumber, "old"},
        {LoadCol, "1e40", overflow, "old"},
        {LoadCol, "", "", ""},
        {LoadCol, "-0,1", "", "-0,1"},
        {ElapsedCol, "0.20", NotANumber, "old"},
        {ElapsedCol, "abc", NotANumber, "old"},
        {ElapsedCol, "1.5", NotANumber, "old"},
        {ElapsedCol, "1e40", overflow, "old"},
        {ElapsedCol, "", "", ""},
        {ElapsedCol, "-0,1", "", "-0,10"},
    };
    for (const Case& c : cases) {
        form.grid.setTextMatrix(2, c.col, "old");
        {
            ScriptedDialogs dialogs;
            // An overflow is reported as a runtime error under the title of the insert step, with
            // OK and Cancel. A failed check names the column and offers OK alone. A text that is
            // taken scripts no box.
            if (c.box == overflow)
                dialogs.expectMessage(overflow, "MSFlexGrid / Einfügen", Buttons::OKCancel, Answer::OK);
            else if (!c.box.isEmpty())
                dialogs.expectMessage(c.box, "MSFlexGrid / Spalte " + form.engine.ELST1()[c.col], Buttons::OKOnly,
                                      Answer::OK);
            enter(2, c.col, c.typed);
        }
        EXPECT_EQ(form.grid.TextMatrix(2, c.col), c.cell) << c.typed << " in column " << c.col;
        if (c.box.isEmpty()) {
            EXPECT_FALSE(textBoxOpen()) << c.typed << " in column " << c.col;
            continue;
        }
        ASSERT_TRUE(textBoxOpen()) << c.typed << " in column " << c.col;
        EXPECT_EQ(form.textBox.text(), c.typed);
        // A valid number closes the editor left open by the refusal, so that the next case can
        // open it again.
        form.textBox.setText("7");
        QTest::keyClick(&form.textBox, Qt::Key_Return);
        EXPECT_FALSE(textBoxOpen()) << c.typed;
    }
}

TEST_F(CellEditingTest, ANumberBeyondSinglePrecisionIsReportedAndNeverStored)
{
    // Whichever button answers the box, the editor stays open with the typed text and the cell
    // keeps its "3".
    for (Answer answer : {Answer::OK, Answer::Cancel}) {
        form.grid.setTextMatrix(1, GaugeCol, "3");
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(errorBox(platform::err::Overflow), "MSFlexGrid / Einfügen", Buttons::OKCancel,
                                  answer);
            enter(1, GaugeCol, "1E40");
        }
        EXPECT_TRUE(textBoxOpen());
        EXPECT_EQ(form.textBox.text(), "1E40");
        EXPECT_EQ(form.grid.TextMatrix(1, GaugeCol), "3");
        // 4 lies within the gauge's limits, so this closes the editor before the round with the
        // other answer.
        form.textBox.setText("4");
        QTest::keyClick(&form.textBox, Qt::Key_Return);
        EXPECT_EQ(form.grid.TextMatrix(1, GaugeCol), "4");
    }
}

TEST_F(CellEditingTest, EmptyingTheEditorEmptiesTheCellWithoutAMessage)
{
    form.grid.setTextMatrix(1, DateCol, "12.03.03");
    doubleClick(1, DateCol);
    // The double click selected the whole date, so one Backspace empties the editor.
    QTest::keyClick(&form.textBox, Qt::Key_Backspace);
    QTest::keyClick(&form.textBox, Qt::Key_Return);
    EXPECT_FALSE(textBoxOpen());
    EXPECT_EQ(form.grid.TextMatrix(1, DateCol), "");
}

TEST_F(CellEditingTest, EscapeArrowsAndOtherKeysStayWithTheEditor)
{
    form.grid.setTextMatrix(1, LoadCol, "12");
    doubleClick(1, LoadCol);
    // End drops the selection and puts the cursor behind "12". Escape changes nothing, Left moves
    // between the digits, and the comma makes "1,2". Up leaves the grid's row alone, and since
    // nothing was committed the cell still holds "12".
    QTest::keyClick(&form.textBox, Qt::Key_End);
    QTest::keyClick(&form.textBox, Qt::Key_Escape);
    QTest::keyClick(&form.textBox, Qt::Key_Left);
    QTest::keyClick(&form.textBox, ',');
    QTest::keyClick(&form.textBox, Qt::Key_Up);
    EXPECT_TRUE(textBoxOpen());
    EXPECT_EQ(form.textBox.text(), "1,2");
    EXPECT_EQ(form.grid.TextMatrix(1, LoadCol), "12");
    EXPECT_EQ(form.grid.Row(), 1);
}

TEST_F(CellEditingTest, TabLeavesTheEditorOpenAndAClickOnTheGridCommitsIt)
{
    // Focus moves between widgets only in an active window, and the checks after Tab and after the
    // click depend on it.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    doubleClick(1, LoadCol);
    QTest::keyClicks(&form.textBox, "8");
    QTest::keyClick(&form.textBox, Qt::Key_Tab);
    // Losing the focus is not enough to commit or close the editor.
    EXPECT_TRUE(textBoxOpen());
    EXPECT_FALSE(form.textBox.hasFocus());
    // The click lands on another cell, yet the "8" goes to row 1, where the editor was opened.
    QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.cellCentre(2, GaugeCol));
    EXPECT_FALSE(textBoxOpen());
    EXPECT_EQ(form.grid.TextMatrix(1, LoadCol), "8");
    EXPECT_TRUE(form.grid.hasFocus());
}

TEST_F(CellEditingTest, TheCommitGoesToTheCellTheEditorWasOpenedOn)
{
    doubleClick(1, LoadCol);
    QTest::keyClicks(&form.textBox, "0,3");
    // Moves the current cell while the editor is open. The commit must go by the row and column
    // remembered at opening, not by the grid's Row and Col.
    form.grid.setRow(2);
    form.grid.setCol(GaugeCol);
    QTest::keyClick(&form.textBox, Qt::Key_Return);
    EXPECT_EQ(form.grid.TextMatrix(1, LoadCol), "0,3");
    EXPECT_EQ(form.grid.TextMatrix(2, GaugeCol), "");
}

TEST_F(CellEditingTest, WhileAnEditorIsOpenNoOtherOpens)
{
    doubleClick(1, ComboCol);
    ASSERT_TRUE(comboBoxOpen());
    form.grid.setCol(LoadCol);
    // Calls the engine directly, as a typed "5" would with the load as the current cell. The
    // remembered column must stay the combo's, or the open editor's text would later go to the
    // wrong cell.
    form.engine.BEARBEITEN('5', 0);
    EXPECT_FALSE(textBoxOpen());
    EXPECT_EQ(form.engine.ESNR(), ComboCol);
}

TEST_F(CellEditingTest, EnterOnTheFinalCellAppendsANumberedRow)
{
    auto coupled = std::make_shared<clsFLX>();
    platform::FlexGrid coupledGrid(&form);
    coupled->setEFLX(&coupledGrid);
    coupled->setELSTYP({1, 0});
    // The engine is given a second engine with its own grid, which must grow along with the first.
    form.engine.setEFLXK(coupled);

    // Row 2 is the last of three rows and the combo the last column, which together make the final
    // cell.
    form.grid.setRow(2);
    form.grid.setCol(ComboCol);
    QTest::keyClick(&form.grid, Qt::Key_Return);
    ASSERT_EQ(form.grid.Rows(), 4);
    EXPECT_EQ(form.grid.Row(), 3);
    // The cursor goes to the first column that is not fixed, ready for the next reading.
    EXPECT_EQ(form.grid.Col(), form.grid.FixedCols());
    EXPECT_EQ(form.grid.LeftCol(), form.grid.FixedCols());
    EXPECT_EQ(form.grid.TextMatrix(3, IndexCol), "2");
    EXPECT_EQ(form.grid.TextMatrix(3, LoadCol), "");
    EXPECT_FALSE(textBoxOpen());
    EXPECT_EQ(coupledGrid.Rows(), 3);
    EXPECT_EQ(coupledGrid.Row(), 2);
    // Numbers run one behind the row: row 2 of the coupled grid gets "1", as row 3 of the main
    // grid gets "2".
    EXPECT_EQ(coupledGrid.TextMatrix(2, 0), "1");
}

TEST_F(CellEditingTest, EnterAppendsNothingElsewhereOrWhenSwitchedOff)
{
    struct Case {
        int row;
        int col;
        bool appendOnEnter;
    };
    // Each case breaks one condition for appending: the switch is off, the row is not the last, or
    // the column is not the last.
    for (const Case& c : {Case{2, ComboCol, false}, Case{1, ComboCol, true}, Case{2, GaugeCol, true}}) {
        form.engine.setEBOH(c.appendOnEnter);
        form.grid.setRow(c.row);
        form.grid.setCol(c.col);
        QTest::keyClick(&form.grid, Qt::Key_Return);
        EXPECT_EQ(form.grid.Rows(), 3) << c.row << ',' << c.col;
    }
}

TEST_F(CellEditingTest, TypingAReadingRowEndToEnd)
{
    // Leaves a single data row, so that its last column is the final cell at the end of the test.
    form.grid.setRows(2);
    form.grid.setRow(1);
    form.grid.setCol(DateCol);
    const std::vector<QString> typed{"12.3.03", "10:00", "0,1", "0", "1,25", "20"};
    for (const QString& text : typed) {
        // The first character opens the editor and becomes its text; the rest is typed into the
        // editor itself. For "12.3.03" the grid gets "1" and the text box "2.3.03".
        QTest::keyClick(&form.grid, text.front().toLatin1());
        QWidget* editor = form.grid.Col() == ComboCol ? static_cast<QWidget*>(&form.comboBox) : &form.textBox;
        if (editor == &form.comboBox) {
            // Sets the whole text at once, replacing what the opening key put there.
            form.comboBox.setEditText(text);
        } else {
            QTest::keyClicks(editor, text.mid(1));
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Goes on to the next column. After the combo there is none, so the cursor stays and the
        // Enter after the loop appends a row.
        QTest::keyClick(&form.grid, Qt::Key_Right);
    }
    QTest::keyClick(&form.grid, Qt::Key_Return);
    // The leading "0" was not typed: it is the number SetUp gave to row 1.
    const QStringList row{"0", "12.03.03", "10:00:00", "0,1", "0,00", "1,25", "20"};
    for (int c = 0; c < row.size(); ++c)
        EXPECT_EQ(form.grid.TextMatrix(1, c), row[c]) << c;
    EXPECT_EQ(form.grid.Rows(), 3);
    EXPECT_EQ(form.grid.TextMatrix(2, IndexCol), "1");
}

TEST_F(CellEditingTest, AnEditColumnWithoutAKindIsReportedOnceAndCheckedAsAValueColumn)
{
    // The editor opens while the column still has its kind; the list is shortened only afterwards,
    // so the gap shows up at the commit.
    doubleClick(1, GaugeCol);
    QTest::keyClicks(&form.textBox, "11");
    ScriptedDialogs dialogs;
    // The boxes are expected in this order: reading the kind fails and is answered with Cancel,
    // the insert step reports the same error, and then 11 is checked against 0 to 10 like any
    // plain value and refused.
    dialogs
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "LSTYP - FlexGrid", Buttons::OKCancel,
                       Answer::Cancel)
        .expectMessage(errorBox(platform::err::SubscriptOutOfRange), "MSFlexGrid / Einfügen", Buttons::OKCancel,
                       Answer::OK)
        .expectMessage(outOfLimits("0", "10"), "MSFlexGrid / Spalte Meßuhr 1", Buttons::OKOnly, Answer::OK);
    // Two kinds remain, for columns 0 and 1, so index 5 of the gauge lies outside the list.
    form.engine.setELSTYP({1, 4});
    QTest::keyClick(&form.textBox, Qt::Key_Return);
    EXPECT_TRUE(textBoxOpen());
    EXPECT_EQ(form.grid.TextMatrix(1, GaugeCol), "");
}

TEST_F(CellEditingTest, AComboColumnWithoutItemsIsReportedAndStillEditable)
{
    form.engine.setELSB({15, 15});
    // Column 1 becomes a combo, but SetUp gave items to column 6 only. Filling the list fails with
    // a type mismatch, and the box opens empty.
    form.engine.setELSTYP({0, 7});
    ScriptedDialogs dialogs;
    dialogs.expectMessage(errorBox(platform::err::TypeMismatch), "MSFlexGrid / Bearbeiten", Buttons::OKCancel,
                          Answer::OK);
    form.grid.setRow(1);
    form.grid.setCol(1);
    QTest::keyClick(&form.grid, '9');
    EXPECT_TRUE(comboBoxOpen());
    EXPECT_EQ(form.comboBox.count(), 0);
    QTest::keyClick(&form.comboBox, Qt::Key_Return);
    // Column 1 has no limits from SetUp, so the "9" is stored as typed.
    EXPECT_EQ(form.grid.TextMatrix(1, 1), "9");
}
