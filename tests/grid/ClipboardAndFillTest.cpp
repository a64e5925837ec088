/*
 * Drives a real grid widget with key and mouse events to test copying, pasting and filling of cell
 * blocks. BlockTest prepares a grid whose cells name their own position, so a text that lands in
 * the wrong place shows at once. The tests take a snapshot with cells(), change in it what the
 * command should change, act on the grid and compare the two as text. Copy and paste go through
 * the application's clipboard, while a fill starts with a press near a cell's right edge. The
 * pointer rule is also tested alone as plain arithmetic in twips.
 */
#include "GridForm.h"

#include "grid/BlockCommands.h"
#include "platform/Twips.h"
#include "support/CaseName.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using platform::FlexGrid;

namespace {

// Counts as the grid does: row 0 is the header and column 0 the index column.
struct Cell {
    int row;
    int col;
};

// A readings grid of six data rows whose index column 0 is fixed; every data cell holds "r,c" and
// the value columns have a format, which a paste or a fill must not apply.
class BlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout comes first, as the formats and rows below belong to its six columns.
        // Numbering follows once the seven rows, header included, exist.
        form.layOut({1, 0, 0, 0, 0, 0});
        form.engine.setELFORMAT({"#0", "#0.00", "#0.00", "#0.00", "#0.00", "#0.00"});
        form.grid.setRows(7);
        form.engine.NUMMERIEREN();
        for (int r = 1; r < form.grid.Rows(); ++r)
            for (int c = 1; c < form.grid.Cols(); ++c)
                form.grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        // The clipboard is shared by the whole process, so a text copied in an earlier test would
        // still be there.
        QGuiApplication::clipboard()->clear();
    }

    // Selects from the first cell to the second by a click and Shift with the arrow keys.
    void select(Cell from, Cell to)
    {
        // The click sets the anchor in the middle of the cell, clear of the fill band. Each Shift
        // and arrow key then moves the other end by one: from (5, 2) to (4, 1) takes one Up and
        // one Left. With equal cells both loops are skipped and the click alone remains.
        QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.cellCentre(from.row, from.col));
        for (int r = from.row; r != to.row; r += to.row > from.row ? 1 : -1)
            QTest::keyClick(&form.grid, to.row > from.row ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
        for (int c = from.col; c != to.col; c += to.col > from.col ? 1 : -1)
            QTest::keyClick(&form.grid, to.col > from.col ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    }

    // A point two pixels inside the cell's right edge, in the band of the fill handle.
    QPoint inFillBand(int row, int col)
    {
        // cellRect counts from the form, while the mouse events need viewport coordinates, hence
        // the shift by the positions of grid and viewport.
        const QRect cell = form.cellRect(row, col).translated(-form.grid.pos() - form.grid.viewport()->pos());
        return QPoint(cell.right() - 2, cell.center().y());
    }

    // Presses the left button at one point, moves with it held to another and releases it there.
    void drag(QPoint from, QPoint to)
    {
        QWidget* viewport = form.grid.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // Built by hand so that the event carries the left button as held; the button that changes
        // is none, as in any move. One event jumps straight to the target, without points in
        // between.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    }

    // Every data cell's text, row by row.
    std::vector<QStringList> cells()
    {
        // Holds the index column as well, so a change there shows too. The header is left out,
        // which puts grid row r at rows[r - 1].
        std::vector<QStringList> rows;
        for (int r = 1; r < form.grid.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < form.grid.Cols(); ++c)
                row << form.grid.TextMatrix(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    // The cells as one text to compare, a row to a line and cells between bars.
    static std::string shown(const std::vector<QStringList>& rows)
    {
        QStringList lines;
        for (const QStringList& row : rows)
            lines << row.join(u'|');
        // GoogleTest prints a std::string as readable text when a comparison fails.
        return lines.join(u'\n').toStdString();
    }

    GridForm form;
};

} // namespace

TEST_F(BlockTest, CtrlCCopiesTheSelectedBlockAsTabSeparatedLinesEndedByCarriageReturns)
{
    const QStringList texts{"a", "b", "c", "d", "e", "f"};
    // Fills two rows of three: i = 4, the "e", goes to row 3, column 4.
    for (int i = 0; i < texts.size(); ++i)
        form.grid.setTextMatrix(2 + i / 3, 3 + i % 3, texts[i]);
    const std::vector<QStringList> before = cells();
    select({2, 3}, {3, 5});
    QTest::keyClick(&form.grid, Qt::Key_C, Qt::ControlModifier);
    // The carriage return stands between the rows, with none after the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\tc\rd\te\tf");
    EXPECT_EQ(shown(cells()), shown(before));

    // The plain click also gives up the block selected before.
    select({4, 2}, {4, 2});
    QTest::keyClick(&form.grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4,2") << "a single cell alone";
}

namespace {

// from is the anchor and to the moving end, so to may lie above or left of from.
struct PasteCase {
    std::string name;
    Cell from;
    Cell to;
    QString clipboard;
    std::vector<std::pair<Cell, QString>> written; // every other cell keeps its text
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes.
void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class PasteTest : public BlockTest, public ::testing::WithParamInterface<PasteCase> { };

// A paste stays inside the selection and starts at its top left. Of nine texts for a selection of
// two by two, 1, 2, 4 and 5 are written. Where the clipboard has too few, cells keep their text,
// as (5, 2) does beside the "z". A line feed after a carriage return must not end up in a cell,
// and the blanks around abc must survive.
const PasteCase pasteCases[] = {
    {"ABlockOfTheSelectionsSize",
     {2, 3},
     {3, 4},
     "7\t8\r9\t10",
     {{{2, 3}, "7"}, {{2, 4}, "8"}, {{3, 3}, "9"}, {{3, 4}, "10"}}},
    {"ALargerBlockIsCutToTheSelection",
     {2, 3},
     {3, 4},
     "1\t2\t3\r4\t5\t6\r7\t8\t9",
     {{{2, 3}, "1"}, {{2, 4}, "2"}, {{3, 3}, "4"}, {{3, 4}, "5"}}},
    {"ASmallerBlockFillsTheSelectionFromItsTopLeft", {2, 3}, {4, 5}, "1\t2", {{{2, 3}, "1"}, {{2, 4}, "2"}}},
    {"ASelectionDraggedUpwardsTakesTheBlockFromItsTopLeft",
     {5, 2},
     {4, 1},
     "x\ty\rz",
     {{{4, 1}, "x"}, {{4, 2}, "y"}, {{5, 1}, "z"}}},
    {"LinesEndedByAnotherProgram",
     {1, 1},
     {2, 2},
     "1,5\t2\r\n3\t4\r\n",
     {{{1, 1}, "1,5"}, {{1, 2}, "2"}, {{2, 1}, "3"}, {{2, 2}, "4"}}},
    {"TextsThatAreNoNumbers", {6, 5}, {6, 5}, " abc ", {{{6, 5}, " abc "}}},
};

} // namespace

TEST_P(PasteTest, CtrlVWritesTheClipboardTextsAsTheyAre)
{
    const PasteCase& c = GetParam();
    // Taken before the paste, so cells that the case doesn't list must come out unchanged.
    std::vector<QStringList> expected = cells();
    for (const auto& [cell, text] : c.written)
        expected[cell.row - 1][cell.col] = text;
    QGuiApplication::clipboard()->setText(c.clipboard);
    select(c.from, c.to);
    QTest::keyClick(&form.grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(cells()), shown(expected));
}

INSTANTIATE_TEST_SUITE_P(Blocks, PasteTest, ::testing::ValuesIn(pasteCases), CaseName());

TEST_F(BlockTest, AClipboardWithoutTextChangesNothing)
{
    const std::vector<QStringList> before = cells();
    select({2, 3}, {3, 4});
    ScriptedDialogs dialogs;
    // The first paste meets the clipboard emptied by SetUp, the second one that holds a picture
    // but no text.
    QTest::keyClick(&form.grid, Qt::Key_V, Qt::ControlModifier);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QTest::keyClick(&form.grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(cells()), shown(before));
    // No box was scripted, and an empty list shows that none appeared.
    EXPECT_TRUE(dialogs.shown().empty());
}

namespace {

struct PointerCase {
    std::string name;
    // In twips, and a float so that a point just short of the edge can be given.
    float x;
    int pointer;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class FillPointerTest : public ::testing::TestWithParam<PointerCase> { };

// A current cell whose left edge is at 1000 twips and which is 1000 twips wide.
const PointerCase pointerCases[] = {
    {"JustRightOfTheBandsStart", 1851, FlexGrid::CrossPointer},  {"OnTheBandsStart", 1850, FlexGrid::DefaultPointer},
    {"JustLeftOfTheRightEdge", 1999.5f, FlexGrid::CrossPointer}, {"OnTheRightEdge", 2000, FlexGrid::DefaultPointer},
    {"InTheMiddleOfTheCell", 500, FlexGrid::DefaultPointer},
};

} // namespace

TEST_P(FillPointerTest, TheCrossShowsOnlyInTheRightFifteenPercentOfTheCell)
{
    // The band starts at 1000 + 1000 - 150 = 1850 and ends at 2000. Neither end belongs to it:
    // 1851 and 1999.5 give the cross, 1850 and 2000 the default pointer.
    EXPECT_EQ(grid::fillPointerAt(1000, 1000, GetParam().x), GetParam().pointer);
}

INSTANTIATE_TEST_SUITE_P(Positions, FillPointerTest, ::testing::ValuesIn(pointerCases), CaseName());

TEST_F(BlockTest, PressingNearTheCellsRightEdgeShowsTheCrossUntilTheButtonComesUp)
{
    QWidget* viewport = form.grid.viewport();
    // Pressed without a release, as the cross lasts only while the button is down.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inFillBand(3, 3));
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::CrossPointer);
    // The grid's property and the widget's actual cursor are separate, so both are checked.
    EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inFillBand(3, 3));
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::DefaultPointer);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, form.cellCentre(5, 2));
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::DefaultPointer) << "a press in the middle of a cell";
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, form.cellCentre(5, 2));
}

namespace {

struct FillCase {
    std::string name;
    Cell to;
    Cell filledTo; // the block from the anchor (3, 3) to here holds the anchor's text
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillTest : public BlockTest, public ::testing::WithParamInterface<FillCase> { };

// A fill grows downwards and to the right. An end above or left of the anchor leaves just the
// anchor's own cell, even for (2, 5), which lies to the right but too high.
const FillCase fillCases[] = {
    {"DownOneColumn", {6, 3}, {6, 3}}, {"DownAndRight", {5, 4}, {5, 4}}, {"Upwards", {1, 3}, {3, 3}},
    {"Leftwards", {3, 1}, {3, 3}},     {"UpAndRight", {2, 5}, {3, 3}},
};

} // namespace

TEST_P(FillTest, DraggingTheFillHandleFillsTheBlockBelowAndRightOfTheAnchorWithItsText)
{
    const FillCase& c = GetParam();
    // Set before the snapshot. The comma and the trailing zero must reach the filled cells
    // unchanged.
    form.grid.setTextMatrix(3, 3, "0,20");
    std::vector<QStringList> expected = cells();
    // Both ends are included: for (5, 4) these are rows 3 to 5 in columns 3 and 4, six cells with
    // the anchor.
    for (int r = 3; r <= c.filledTo.row; ++r)
        for (int col = 3; col <= c.filledTo.col; ++col)
            expected[r - 1][col] = "0,20";
    drag(inFillBand(3, 3), form.cellCentre(c.to.row, c.to.col));
    EXPECT_EQ(shown(cells()), shown(expected));
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::DefaultPointer);
}

INSTANTIATE_TEST_SUITE_P(Directions, FillTest, ::testing::ValuesIn(fillCases), CaseName());

TEST_F(BlockTest, AnOrdinaryDragSelectsAndFillsNothing)
{
    const std::vector<QStringList> before = cells();
    drag(form.cellCentre(3, 3), form.cellCentre(6, 3));
    EXPECT_EQ(shown(cells()), shown(before));
    // Proves that the drag reached the grid; without it, unchanged cells could also mean that
    // nothing had happened.
    EXPECT_EQ(form.grid.RowSel(), 6);
}
