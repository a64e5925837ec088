/*
 * Drives a FlexGrid through its properties and through synthesised keys, mouse events and paints,
 * and checks cells, selection, measures and signals. The fixture fills every cell with its own
 * "row,column", so a text read back tells which cell it came from. Mouse tests get their points
 * from centreOf, which moves the current cell as a side effect; where that matters they set the
 * cell back before the event under test. Signals are collected by spies that have to exist before
 * the event is sent.
 */
#include "platform/FlexGrid.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "support/ErrorNumber.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using platform::twipsToPixels;

using platform::FlexGrid;

namespace {

// A grid of `rows` × `cols` on a shown window, every cell holding "r,c".
class FlexGridTest : public ::testing::Test {
protected:
    // Runs before each test and again before each case of the clip test, so it sets the counts and
    // every text anew and does not rely on a fresh grid.
    void SetUp() override
    {
        window.resize(600, 300);
        // MeasuresInTwipsOnWholePixels expects this position and width back as Left, Top and
        // Width; change them there too.
        grid.setGeometry(5, 7, 500, 200);
        // Both counts come before the texts, because setTextMatrix refuses a cell outside the
        // grid.
        grid.setCols(4);
        grid.setRows(5);
        // Starts at 0, so the header row and the fixed column carry texts as well.
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        window.show();
    }

    // Gives the centre of a cell in viewport pixels, the coordinates the mouse events use.
    // CellLeft and CellTop describe the current cell, so the cell is made current first and stays
    // so, which also collapses the selection.
    QPoint centreOf(int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        const QPoint inGrid(twipsToPixels(grid.CellLeft() + grid.CellWidth() / 2, grid),
                            twipsToPixels(grid.CellTop() + grid.CellHeight() / 2, grid));
        // The cell is measured from the grid's outer edge, so the viewport's offset behind the
        // frame is taken off.
        return inGrid - grid.viewport()->pos();
    }

    // Declared before the grid so that it is destroyed after it. In the other order the window
    // would delete its child, which is a member and not on the heap.
    QWidget window;
    FlexGrid grid{&window};
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Has to be installed on the widget that really receives the paints, which for the grid is its
    // viewport.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints while it is counted.
        return false;
    }
};

} // namespace

// Uses a grid of its own, because the fixture has already changed the counts.
TEST(FlexGridDefaults, StartsWithOneHeaderRowAndColumnAndTheCurrentCellBelowThem)
{
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.BackColor(), FlexGrid::SystemWindowBackground);
    EXPECT_EQ(grid.BackColorFixed(), FlexGrid::SystemButtonFace);
    EXPECT_EQ(grid.MousePointer(), FlexGrid::DefaultPointer);
}

// Shrinks the grid to 3 × 2 and grows it to 6 × 5. Cell (2,1) lies inside all sizes and keeps its
// text; (2,3) was cut off with its column and comes back empty, not with its old "2,3"; row 5 is
// new.
TEST_F(FlexGridTest, ChangingTheCountsKeepsTheCellsThatRemain)
{
    grid.setCols(2);
    grid.setRows(3);
    grid.setCols(5);
    grid.setRows(6);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 0), "0,0");
}

// Settings out of range raise InvalidPropertyValue, while a cell or column index outside the grid
// raises SubscriptOutOfRange. With 5 rows and 4 columns the valid indexes end at 4 and 3, so 5 and
// 4 are the first ones refused.
TEST_F(FlexGridTest, RefusesInvalidSettingsAndCellsOutsideTheGrid)
{
    struct Case {
        const char* what;
        std::function<void()> action;
        int error;
    };
    // The cases share one grid and run in this order, so what a case sets successfully still holds
    // for those after it.
    const std::vector<Case> cases{
        {"no rows", [&] { grid.setRows(0); }, platform::err::InvalidPropertyValue},
        {"fewer rows than fixed",
         [&] {
             // This call succeeds and the grid keeps two fixed rows from here on; only the setRows
             // after it is refused.
             grid.setFixedRows(2);
             grid.setRows(1);
         },
         platform::err::InvalidPropertyValue},
        {"no columns", [&] { grid.setCols(0); }, platform::err::InvalidPropertyValue},
        {"fixed beyond the grid", [&] { grid.setFixedCols(5); }, platform::err::InvalidPropertyValue},
        {"row beyond the grid", [&] { grid.setRow(5); }, platform::err::InvalidPropertyValue},
        {"alignment code", [&] { grid.setColAlignment(1, 10); }, platform::err::InvalidPropertyValue},
        {"negative width", [&] { grid.setColWidth(1, -2); }, platform::err::InvalidPropertyValue},
        {"remove beyond", [&] { grid.RemoveItem(5); }, platform::err::InvalidPropertyValue},
        {"cell row", [&] { grid.TextMatrix(5, 0); }, platform::err::SubscriptOutOfRange},
        {"cell column", [&] { grid.setTextMatrix(0, -1, "x"); }, platform::err::SubscriptOutOfRange},
        {"lent cell row", [&] { grid.readTextMatrix(5, 0, [](const QString&) { return 0; }); },
         platform::err::SubscriptOutOfRange},
        {"lent cell column", [&] { grid.readTextMatrix(0, 4, [](const QString&) { return 0; }); },
         platform::err::SubscriptOutOfRange},
        {"changed column", [&] { grid.changeColumn(4, 1, [](const QString& text) { return text + "x"; }); },
         platform::err::SubscriptOutOfRange},
        {"changed rows", [&] { grid.changeColumn(1, -1, [](const QString& text) { return text + "x"; }); },
         platform::err::SubscriptOutOfRange},
        {"width column", [&] { grid.ColWidth(4); }, platform::err::SubscriptOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNumberOf(c.action), c.error) << c.what;
    // The last cell still has its text, so none of the refused calls has cut the grid down on the
    // way to its error.
    EXPECT_EQ(grid.TextMatrix(4, 3), "4,3");
}

// A text read is the reader's own: what the grid does next cannot change it under the reader.
TEST_F(FlexGridTest, ATextReadStaysAsItWasWhenItsCellChanges)
{
    // Bound to a reference and not copied: a copy would stay "2,1" even if TextMatrix handed out
    // the cell itself. A text returned by value lives as long as this reference.
    const QString& read = grid.TextMatrix(2, 1);
    grid.setTextMatrix(2, 1, "new");
    EXPECT_EQ(read, "2,1");
}

// The result of the function passed in comes back as the result of readTextMatrix, whatever its
// type: a text in the first check, and in the second the length of "0,1", which is 3.
TEST_F(FlexGridTest, ALentTextIsTheCellsText)
{
    EXPECT_EQ(grid.readTextMatrix(3, 2, [](const QString& text) { return text; }), "3,2");
    EXPECT_EQ(grid.readTextMatrix(0, 1, [](const QString& text) { return text.size(); }), 3);
}

// Rows 2 and 4 of column 2 are changed, row 3 is handed back as it was; the rows above the first
// and the other columns are never handed over.
TEST_F(FlexGridTest, ChangingAColumnStoresOnlyTheTextsThatDiffer)
{
    // This copy shares its buffer with the cell, which lets isSharedWith tell later whether the
    // cell still holds the same buffer.
    const QString unchanged = grid.TextMatrix(3, 2);
    QStringList lent;
    // The first argument is the column, the second the row to start from.
    grid.changeColumn(2, 2, [&](const QString& text) {
        lent << text;
        // Builds an equal text with a buffer of its own. Returning `text` itself would share the
        // cell's buffer, and the sharing check below would hold even if the grid had stored it
        // again.
        return text == "3,2" ? QString(text.data(), text.size()) : text + "!";
    });
    EXPECT_EQ(lent, QStringList({"2,2", "3,2", "4,2"}));
    QStringList column;
    for (int r = 0; r < grid.Rows(); ++r)
        column << grid.TextMatrix(r, 2);
    EXPECT_EQ(column, QStringList({"0,2", "1,2", "2,2!", "3,2", "4,2!"}));
    EXPECT_TRUE(grid.TextMatrix(3, 2).isSharedWith(unchanged)) << "an equal text is not stored again";
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(grid.TextMatrix(2, 3), "2,3");
}

// Row 2 is inserted with two fields for four columns, so the remaining cells are empty and the old
// row 2 moves to 3.
TEST_F(FlexGridTest, AddItemInsertsARowFilledFromTabSeparatedFields)
{
    grid.AddItem("a\tb", 2);
    // An index equal to the row count appends: the grid has 6 rows by now, so the empty row
    // becomes row 6.
    grid.AddItem("", grid.Rows());
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.TextMatrix(2, 0), "a");
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 0), "2,0");
    EXPECT_EQ(grid.TextMatrix(6, 0), "");
}

// The current row is the last one and is removed itself. Two removals leave the rows 0 to 2, so
// the current row has to end at 2, and the old rows 2 and 3 close up to 1 and 2.
TEST_F(FlexGridTest, RemoveItemClosesTheGapAndKeepsTheCurrentRowInTheGrid)
{
    grid.setRow(4);
    grid.RemoveItem(4);
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "2,0");
    EXPECT_EQ(grid.TextMatrix(2, 0), "3,0");
}

// With two fixed rows of three, the one data row may go, which leaves exactly the fixed rows. The
// next removal is refused.
TEST_F(FlexGridTest, RemoveItemNeverTakesTheGridBelowItsFixedRows)
{
    grid.setFixedRows(2);
    grid.setRows(3);
    grid.RemoveItem(2);
    EXPECT_EQ(errorNumberOf([&] { grid.RemoveItem(1); }), platform::err::InvalidPropertyValue);
    EXPECT_EQ(grid.Rows(), 2);
    // repaint paints at once, while update would only ask for a paint later, perhaps after the
    // test has ended.
    grid.viewport()->repaint(); // paints every fixed row
}

// The selection runs from (3,3) up and left to (2,1), yet the text comes from top left to bottom
// right. Tabs part the columns and a carriage return parts the rows, with none after the last.
TEST_F(FlexGridTest, ClipReadsTheSelectedBlockWhicheverWayItWasDragged)
{
    grid.setRow(3);
    grid.setCol(3);
    EXPECT_EQ(grid.Clip(), "3,3");
    grid.setRowSel(2);
    grid.setColSel(1);
    EXPECT_EQ(grid.Clip(), "2,1\t2,2\t2,3\r3,1\t3,2\t3,3");
}

TEST_F(FlexGridTest, SettingClipFillsTheBlockFromItsTopLeftAndDropsTheRest)
{
    struct Case {
        const char* text;
        std::vector<QString> row1;
        std::vector<QString> row2;
    };
    // Rows may be ended by CR, CR LF or LF, and CR LF counts as one break: taken as two, it would
    // push "c" out of the block. In the third case "x" and "y" are one field and one row too many.
    // In the last a single field leaves the other three cells as they were.
    const std::vector<Case> cases{
        {"a\tb\rc\td", {"a", "b"}, {"c", "d"}},
        {"a\tb\r\nc\td\r\n", {"a", "b"}, {"c", "d"}},
        {"a\tb\tx\nc\td\ny", {"a", "b"}, {"c", "d"}},
        {"a", {"a", "1,2"}, {"2,1", "2,2"}},
    };
    for (const Case& c : cases) {
        // Restores the texts that the case before has overwritten.
        SetUp();
        // Selects the block from its bottom right (2,2) to (1,1), so filling from the current cell
        // instead of the top left would show.
        grid.setRow(2);
        grid.setCol(2);
        grid.setRowSel(1);
        grid.setColSel(1);
        grid.setClip(c.text);
        EXPECT_EQ(grid.TextMatrix(1, 1), c.row1[0]) << c.text;
        EXPECT_EQ(grid.TextMatrix(1, 2), c.row1[1]) << c.text;
        EXPECT_EQ(grid.TextMatrix(2, 1), c.row2[0]) << c.text;
        EXPECT_EQ(grid.TextMatrix(2, 2), c.row2[1]) << c.text;
        // These are the neighbours below and to the right of the block, where a surplus "y" or "x"
        // would land.
        EXPECT_EQ(grid.TextMatrix(3, 1), "3,1") << c.text;
        EXPECT_EQ(grid.TextMatrix(1, 3), "1,3") << c.text;
    }
}

// setRow collapses only the rows and setCol only the columns: after setRow(2) the selection still
// reaches to column 3. Dropping a selection therefore takes both calls.
TEST_F(FlexGridTest, SettingTheCurrentCellCollapsesTheSelection)
{
    grid.setRowSel(4);
    grid.setColSel(3);
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 3);
    grid.setCol(1);
    EXPECT_EQ(grid.ColSel(), 1);
    EXPECT_EQ(grid.Text(), "2,1");
}

TEST_F(FlexGridTest, MeasuresInTwipsOnWholePixels)
{
    // Twips per pixel depend on the screen, so the expected values are computed from this factor
    // and not written as numbers.
    const double tpp = platform::pixelsToTwips(1, grid);
    grid.setColWidth(0, 850);
    grid.setColWidth(1, 1134);
    // The width reads back as set, though it need not be whole pixels: at 15 twips a pixel, 850
    // twips are 56.67 pixels.
    EXPECT_EQ(grid.ColWidth(0), 850);
    grid.setRow(1);
    grid.setCol(2);
    const int frame = grid.viewport()->x();
    // Each column is turned into whole pixels before adding. At 15 twips a pixel these are 56.67
    // and 75.6 pixels, and converting their sum of 132.27 at once can give another edge.
    const int left = frame + twipsToPixels(850, grid) + twipsToPixels(1134, grid);
    EXPECT_EQ(grid.CellLeft(), qRound(left * tpp));
    // Column 2 keeps the width it started with, 960 twips.
    EXPECT_EQ(grid.CellWidth(), qRound(twipsToPixels(960, grid) * tpp));
    EXPECT_EQ(grid.CellTop(), qRound((grid.viewport()->y() + twipsToPixels(grid.RowHeight(0), grid)) * tpp));
    EXPECT_EQ(grid.Left(), qRound(5 * tpp));
    EXPECT_EQ(grid.Top(), qRound(7 * tpp));
    EXPECT_EQ(grid.Width(), qRound(500 * tpp));
}

TEST_F(FlexGridTest, AlignmentCodesAndColoursReadBackAsSet)
{
    grid.setColAlignment(2, FlexGrid::AlignRightCenter);
    grid.setFixedAlignment(2, FlexGrid::AlignCenterCenter);
    // The fixed colour is a system colour code here, and it has to read back as that code, not as
    // the colour it stands for on this machine.
    grid.setBackColor(grid.BackColorFixed());
    grid.setMousePointer(FlexGrid::CrossPointer);
    EXPECT_EQ(grid.ColAlignment(2), FlexGrid::AlignRightCenter);
    EXPECT_EQ(grid.FixedAlignment(2), FlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid.BackColor(), FlexGrid::SystemButtonFace);
    // The cursor belongs to the viewport, since that is the widget under the mouse.
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(FlexGridTest, FixedCellsArePaintedInTheFixedColourAndDataCellsInTheCellColour)
{
    // Colours are given as 0xBBGGRR with red in the lowest byte, the reverse of Qt's own order.
    constexpr int32_t red = 0x0000FF;
    constexpr int32_t blue = 0xFF0000;
    grid.setBackColor(red);
    grid.setBackColorFixed(blue);
    // Puts the current cell on one that is not sampled, so that its marking cannot change the
    // colours read.
    grid.setRow(1);
    grid.setCol(1);
    // Taken before colourAt is used, because centreOf moves the current cell and would alter a
    // later picture.
    const QImage picture = grid.viewport()->grab().toImage();
    // Just inside the cell's top-left corner: clear of its text and of the grid lines.
    const auto colourAt = [&](int row, int col) {
        const QPoint corner = centreOf(row, col)
            - QPoint(twipsToPixels(grid.CellWidth(), grid) / 2, twipsToPixels(grid.CellHeight(), grid) / 2)
            + QPoint(1, 1);
        // The picture is in device pixels: at a ratio of 2, the point (10,4) is found at (20,8).
        return picture.pixelColor(corner * picture.devicePixelRatio());
    };
    EXPECT_EQ(colourAt(0, 2), QColor(Qt::blue)) << "header row";
    EXPECT_EQ(colourAt(3, 0), QColor(Qt::blue)) << "fixed column";
    EXPECT_EQ(colourAt(3, 2), QColor(Qt::red)) << "data cell";
}

TEST_F(FlexGridTest, ArrowKeysMoveTheCurrentCellWithinTheDataCells)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col, rowSel, colSel;
    };
    // Every case starts at (2,2). A plain arrow moves cell and selection together, so Down gives
    // 3,2 twice; with Shift the cell stays at 2,2 and only the selection's end moves, to 3,2.
    const std::vector<Case> cases{
        {Qt::Key_Down, Qt::NoModifier, 3, 2, 3, 2},    {Qt::Key_Right, Qt::NoModifier, 2, 3, 2, 3},
        {Qt::Key_Up, Qt::NoModifier, 1, 2, 1, 2},      {Qt::Key_Left, Qt::NoModifier, 2, 1, 2, 1},
        {Qt::Key_Down, Qt::ShiftModifier, 2, 2, 3, 2}, {Qt::Key_Left, Qt::ShiftModifier, 2, 2, 2, 1},
    };
    for (const Case& c : cases) {
        // Setting row and column also collapses the selection that a Shift case has left behind.
        grid.setRow(2);
        grid.setCol(2);
        QTest::keyClick(&grid, c.key, c.modifiers);
        EXPECT_EQ(grid.Row(), c.row) << c.key;
        EXPECT_EQ(grid.Col(), c.col) << c.key;
        EXPECT_EQ(grid.RowSel(), c.rowSel) << c.key;
        EXPECT_EQ(grid.ColSel(), c.colSel) << c.key;
    }
    grid.setRow(1);
    grid.setCol(1);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Row(), 1) << "the header row is no data cell";
    EXPECT_EQ(grid.Col(), 1) << "the fixed column is no data cell";
}

// Six keys are pressed and five reported: the Down key types no character and gives no KeyPress.
TEST_F(FlexGridTest, TypedKeysArriveAsCharacterCodes)
{
    QSignalSpy keys(&grid, &FlexGrid::KeyPress);
    QTest::keyClick(&grid, Qt::Key_7);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Escape);
    QTest::keyClick(&grid, Qt::Key_Space);
    QTest::keyClick(&grid, 'A');
    QTest::keyClick(&grid, Qt::Key_Down);
    // Stops the test here on a wrong count, as the loop below would read past the end of the list.
    ASSERT_EQ(keys.count(), 5);
    const std::vector<int> codes{'7', 13, 27, ' ', 'A'};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(keys.at(i).at(0).toInt(), codes[i]);
}

// Window systems differ in the text they attach to a key: Ctrl+C comes as "\x03" or as "c",
// Delete as "\x7f" or as nothing. The grid reports the character code the key types either way.
TEST_F(FlexGridTest, ControlAndAltKeysArriveAsTheCodeTheyType)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // Empty where the key must give no KeyPress at all.
        std::optional<int> code;
    };
    // Ctrl with a letter gives the letter's place in the alphabet, in either case: C is 3, S is
    // 19, V is 22. A digit has no such code and reports nothing. AltGr arrives as Ctrl and Alt
    // together and must still give the character typed.
    const std::vector<Case> cases{
        {"Ctrl+C as a control character", Qt::Key_C, Qt::ControlModifier, "\x03", 3},
        {"Ctrl+C as its letter", Qt::Key_C, Qt::ControlModifier, "c", 3},
        {"Ctrl+S as its letter", Qt::Key_S, Qt::ControlModifier, "s", 19},
        {"Ctrl+Shift+V", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "V", 22},
        {"Ctrl+digit", Qt::Key_1, Qt::ControlModifier, "1", std::nullopt},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q", std::nullopt},
        {"Delete with its control character", Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {"a letter with AltGr", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", '@'},
        {"a plain letter", Qt::Key_Q, Qt::NoModifier, "q", 'q'},
    };
    for (const Case& c : cases) {
        QSignalSpy keys(&grid, &FlexGrid::KeyPress);
        // Built by hand because the text has to be chosen independently of the key.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(&grid, &press);
        ASSERT_EQ(keys.count(), c.code ? 1 : 0) << c.name;
        if (c.code) {
            EXPECT_EQ(keys.at(0).at(0).toInt(), *c.code) << c.name;
        }
    }
}

TEST_F(FlexGridTest, TabLeavesTheGridWithoutAKeyPress)
{
    // Tab needs a second widget that takes the focus; without one the focus would stay on the
    // grid.
    QWidget next(&window);
    next.setFocusPolicy(Qt::StrongFocus);
    next.show();
    // hasFocus holds only in the active window, so the check at the end means something only after
    // the wait below.
    QApplication::setActiveWindow(&window);
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy keys(&grid, &FlexGrid::KeyPress);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(keys.count(), 0);
    EXPECT_FALSE(grid.hasFocus());
}

TEST_F(FlexGridTest, AClickSelectsTheCellAndReportsDownUpAndClickInTwips)
{
    QSignalSpy downs(&grid, &FlexGrid::MouseDown);
    QSignalSpy ups(&grid, &FlexGrid::MouseUp);
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    // centreOf makes (3,2) current, so the cell is set back to (1,1) afterwards. Otherwise the row
    // and column checks would hold without any click.
    const QPoint target = centreOf(3, 2);
    grid.setRow(1);
    grid.setCol(1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
    // The third argument is x in twips, measured like CellLeft from the grid's edge, so it must
    // fall between the edges of the clicked cell.
    const float x = downs.at(0).at(2).toFloat();
    EXPECT_GT(x, grid.CellLeft());
    EXPECT_LT(x, grid.CellLeft() + grid.CellWidth());
}

TEST_F(FlexGridTest, DraggingExtendsTheSelectionFromTheCellWherePressed)
{
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(1, 1));
    // Moves the current cell in the middle of the drag, so the pressed cell (1,1) is set again
    // before the mouse moves.
    const QPoint end = centreOf(3, 2);
    grid.setRow(1);
    grid.setCol(1);
    // A move names no button as its cause and carries the held one in the button state, which
    // marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, end, grid.viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
}

// The click gives the one Click, and the press that doubles it gives DblClick without a second
// Click.
TEST_F(FlexGridTest, ADoubleClickReportsOneDoubleClickAndOneClick)
{
    QSignalSpy doubles(&grid, &FlexGrid::DblClick);
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    // The platform delivers a double click as a click followed by a press that doubles it.
    const QPoint target = centreOf(2, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, target);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

// The point (3,3) of the viewport lies in the top left cell, which is both header row and fixed
// column.
TEST_F(FlexGridTest, PressingOnTheHeaderKeepsTheCurrentCell)
{
    grid.setRow(2);
    grid.setCol(2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(FlexGridTest, ADisabledGridTakesNoKeysOrClicks)
{
    QSignalSpy keys(&grid, &FlexGrid::KeyPress);
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    grid.setEnabled(false);
    QTest::keyClick(&grid, Qt::Key_7);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(3, 2));
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(keys.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

// 149 steps down from row 1 end at row 150, far below what the 200 pixels of the grid can show.
TEST_F(FlexGridTest, MovingBelowTheViewScrollsAndReportsIt)
{
    grid.setRows(200);
    QSignalSpy scrolls(&grid, &FlexGrid::Scroll);
    grid.setRow(1);
    grid.setCol(1);
    EXPECT_FALSE(grid.RowIsVisible(150));
    for (int i = 0; i < 149; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 150);
    EXPECT_TRUE(grid.RowIsVisible(150));
    EXPECT_FALSE(grid.RowIsVisible(1));
    // Row 0 is fixed and stays in view however far the data rows are scrolled.
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_GT(scrolls.count(), 0);
}

// Column 2 is scrolled out to the left and column 29 lies beyond the right edge, while the fixed
// column 0 stays.
TEST_F(FlexGridTest, ScrolledOutColumnsAreNotVisible)
{
    grid.setCols(30);
    grid.setLeftCol(4);
    EXPECT_EQ(grid.LeftCol(), 4);
    EXPECT_TRUE(grid.ColIsVisible(0));
    EXPECT_FALSE(grid.ColIsVisible(2));
    EXPECT_TRUE(grid.ColIsVisible(4));
    EXPECT_FALSE(grid.ColIsVisible(29));
}

// Asking for the last row as the top row would leave the view nearly empty, so the grid stops
// earlier and TopRow reads back smaller than the 199 asked for.
TEST_F(FlexGridTest, ScrolledToTheEndTheViewIsFilledUpToTheLastRowAndColumn)
{
    grid.setRows(200);
    grid.setCols(30);
    grid.setTopRow(199);
    grid.setLeftCol(29);
    EXPECT_TRUE(grid.RowIsVisible(199));
    EXPECT_TRUE(grid.ColIsVisible(29));
    EXPECT_LT(grid.TopRow(), 199);
    EXPECT_LT(grid.LeftCol(), 29);
    EXPECT_FALSE(grid.RowIsVisible(grid.TopRow() - 1));
}

TEST_F(FlexGridTest, CellsWrittenAfterAPaintArePaintedAgain)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    grid.viewport()->installEventFilter(&counter);
    // Qt may merge the updates of one burst into a single paint, so a burst must bring at least
    // one paint, not one for each cell. Waiting before the next burst shows whether writing still
    // asks for a paint after an earlier one is done.
    for (int burst = 1; burst <= 3; ++burst) {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            grid.setTextMatrix(r, 1, QString::number(burst));
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints >= burst; }, 2000)) << "burst " << burst;
    }
}
