/*
 * Drives a grid engine with mouse clicks and direct calls and reads the result back from the grid.
 * The row tests start from numbered rows and check inserting, removing and the empty state, in
 * which one blank row stays behind in a disabled grid. The coupled tests add a second grid, on
 * which a command given to the first engine is repeated by that grid's own current row and state.
 * The tool tip tests pass positions in twips and compare the resulting text.
 */
#include "GridForm.h"

#include "support/CaseName.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::FlexGrid;

namespace {

// Three readings numbered 0, 1, 2 in the fixed index column, with "a", "b", "c" beside them.
class RowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.layOut({1, 0, 0});
        form.grid.setRows(4);
        form.engine.NUMMERIEREN();
        for (int r = 1; r < 4; ++r)
            form.grid.setTextMatrix(r, 1, QString(QChar('a' + r - 1)));
    }

    void clickRow(int row)
    {
        QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, Qt::NoModifier, form.cellCentre(row, 1));
    }

    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }

    // Removing the final data row leaves one blank row rather than none, so the count alone does
    // not tell this state from a normal single row; the disabled grid and its fixed-cell
    // background do.
    static bool isEmptyState(const FlexGrid& grid)
    {
        return grid.Rows() == grid.FixedRows() + 1 && !grid.Enabled() && grid.BackColor() == grid.BackColorFixed();
    }

    GridForm form;
};

// A second grid on the form whose engine the first one's is coupled to: other widths, five
// numbered rows, scrolled down, its current row the fourth.
class CoupledRowsTest : public RowsTest {
protected:
    void SetUp() override
    {
        RowsTest::SetUp();
        other.setGeometry(10, 330, 300, 60);
        other.show();
        coupled->setEFLX(&other);
        coupled->setELSB({10, 25});
        coupled->setELSTYP({1, 0});
        other.setRows(6);
        coupled->NUMMERIEREN();
        other.setRow(4);
        other.setTopRow(3);
        // The coupling runs one way: commands to form.engine now reach coupled, but not the
        // reverse.
        form.engine.setEFLXK(coupled);
    }

    void expectOtherStillScrolledWithItsWidths()
    {
        EXPECT_EQ(other.TopRow(), 3);
        EXPECT_EQ(other.ColWidth(0), 567);
        EXPECT_EQ(other.ColWidth(1), 1418);
    }

    // A child of the form in Qt's sense, yet owned here as a member. It is destroyed before the
    // form in the base class and so detaches itself in time, instead of being deleted twice.
    FlexGrid other{&form};
    std::shared_ptr<clsFLX> coupled = std::make_shared<clsFLX>();
};

} // namespace

TEST_F(RowsTest, InsertingPutsAnEmptyRowBeforeTheCurrentOneAndRenumbers)
{
    clickRow(2);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(column(form.grid, 0), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(column(form.grid, 1), QStringList({"a", "", "b", "c"}));
    EXPECT_EQ(form.grid.Row(), 2) << "the new row is current";
}

TEST_F(RowsTest, RemovingTakesTheCurrentRowAndRenumbers)
{
    clickRow(2);
    form.engine.ZEILEENTFERNEN();
    EXPECT_EQ(column(form.grid, 0), QStringList({"0", "1"}));
    EXPECT_EQ(column(form.grid, 1), QStringList({"a", "c"}));
    EXPECT_TRUE(form.grid.Enabled());
}

TEST_F(RowsTest, TheFinalRowRemovedLeavesTheEmptyGridWhichAnInsertReopensWithoutAddingARow)
{
    for (int i = 0; i < 3; ++i) {
        // The rows below move up after each removal, so row 1 is the right target three times
        // over.
        clickRow(1);
        form.engine.ZEILEENTFERNEN();
    }
    EXPECT_TRUE(isEmptyState(form.grid));
    EXPECT_EQ(column(form.grid, 0), QStringList({""}));
    EXPECT_EQ(column(form.grid, 1), QStringList({""}));
    EXPECT_EQ(form.grid.TextMatrix(0, 1), "I2") << "the header stays";

    form.engine.ZEILEENTFERNEN();
    EXPECT_TRUE(isEmptyState(form.grid)) << "nothing more to remove";

    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(form.grid.Rows(), 2);
    EXPECT_TRUE(form.grid.Enabled());
    EXPECT_EQ(form.grid.BackColor(), FlexGrid::SystemWindowBackground);
    EXPECT_EQ(column(form.grid, 0), QStringList({"0"}));

    clickRow(1);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(column(form.grid, 0), QStringList({"0", "1"})) << "then rows are added again";
}

TEST_F(RowsTest, AGridWithoutDataRowsGetsItsNewRowBelowTheHeader)
{
    // One row is the header alone, without the blank row of the empty state, so the insert has to
    // add row 1.
    form.grid.setRows(1);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(form.grid.Rows(), 2);
    EXPECT_EQ(form.grid.TextMatrix(0, 1), "I2");
    EXPECT_EQ(form.grid.TextMatrix(1, 0), "0");
}

TEST_F(CoupledRowsTest, RowCommandsAreRepeatedAtTheCoupledGridsOwnCurrentRow)
{
    clickRow(2);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(column(form.grid, 1), QStringList({"a", "", "b", "c"}));
    EXPECT_EQ(column(other, 0), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(other.Row(), 4);
    expectOtherStillScrolledWithItsWidths();

    clickRow(3);
    // Row 1 lies above the top row 3, so this removal works outside the visible rows and must not
    // scroll them; the count goes back from 7 to 6.
    other.setRow(1);
    form.engine.ZEILEENTFERNEN();
    EXPECT_EQ(column(form.grid, 1), QStringList({"a", "", "c"}));
    EXPECT_EQ(other.Rows(), 6);
    expectOtherStillScrolledWithItsWidths();
    EXPECT_EQ(form.grid.ColWidth(0), 850) << "the widths of this grid stay its own too";
}

TEST_F(CoupledRowsTest, ACoupledGridInTheOtherStateFollowsItsOwnRule)
{
    // With one data row left, a single removal brings this grid to the empty state. The later
    // insert takes the form's grid from 4 rows to 5 but only reopens this one at 2.
    other.setRows(2);
    coupled->ZEILEENTFERNEN();
    ASSERT_TRUE(isEmptyState(other));
    clickRow(1);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(form.grid.Rows(), 5);
    EXPECT_EQ(other.Rows(), 2);
    EXPECT_TRUE(other.Enabled());
    EXPECT_EQ(other.TextMatrix(1, 0), "0");
}

TEST_F(CoupledRowsTest, ACouplingThatLeadsBackActsOnceOnEachGrid)
{
    // The engine is a member of form, so the pointer's deleter does nothing. The engines now lead
    // to each other, and one insert must give 5 and 7 rows, without a loop or a second row.
    coupled->setEFLXK(std::shared_ptr<clsFLX>(&form.engine, [](clsFLX*) {}));
    clickRow(1);
    form.engine.ZEILEEINFUEGEN();
    EXPECT_EQ(form.grid.Rows(), 5);
    EXPECT_EQ(other.Rows(), 7);
    coupled->ZEILEENTFERNEN();
    EXPECT_EQ(form.grid.Rows(), 4);
    EXPECT_EQ(other.Rows(), 6);
}

namespace {

struct ToolTipCase {
    std::string name;
    float x;
    QString tip;
};

void PrintTo(const ToolTipCase& c, std::ostream* out) { *out << c.name; }

// Columns of 850, 1134 and 850 twips with their default tool tips.
class ToolTipTest : public ::testing::TestWithParam<ToolTipCase> {
protected:
    void SetUp() override { form.engine.setELSB({15, 20, 15}); }

    GridForm form;
};

// A column owns its left edge and ends one twip before the next: the borders are 850, 850 + 1134 =
// 1984 and 1984 + 850 = 2834.
const ToolTipCase toolTipCases[] = {
    {"LeftEdgeOfTheFirstColumn", 0, "SpaltenNr.1"},
    {"RightEndOfTheFirstColumn", 849, "SpaltenNr.1"},
    {"LeftEdgeOfTheSecondColumn", 850, "SpaltenNr.2"},
    {"RightEndOfTheSecondColumn", 1983, "SpaltenNr.2"},
    {"LeftEdgeOfTheThirdColumn", 1984, "SpaltenNr.3"},
    {"RightEndOfTheThirdColumn", 2833, "SpaltenNr.3"},
    {"RightOfTheColumns", 2834, ""},
};

} // namespace

TEST_P(ToolTipTest, ThePointersPositionChoosesTheColumnsToolTip)
{
    // With this text in place, the case right of the columns proves that the tip is cleared, not
    // merely never set.
    form.grid.setToolTipText("before");
    form.engine.TOOLTIP(GetParam().x, 100);
    EXPECT_EQ(form.grid.ToolTipText(), GetParam().tip);
    EXPECT_EQ(form.picture.toolTip(), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(Positions, ToolTipTest, ::testing::ValuesIn(toolTipCases), CaseName());

TEST(ToolTipScrolled, ColumnsScrolledOutOfViewAreSkipped)
{
    GridForm form;
    form.engine.setELSB({15, 20, 15});
    form.engine.setELSTYP({1, 0, 0});
    form.grid.resize(110, 100);
    // Column 1 is scrolled away beside the fixed column 0, so column 2 now takes up 850 to 850 +
    // 850 = 1700 twips. The position must be matched against the visible columns, not the sum of
    // all widths.
    form.grid.setLeftCol(2);
    ASSERT_FALSE(form.grid.ColIsVisible(1));
    for (float x : {850.0f, 1699.0f}) {
        form.engine.TOOLTIP(x, 0);
        EXPECT_EQ(form.grid.ToolTipText(), "SpaltenNr.3") << x;
    }
    form.engine.TOOLTIP(1700, 0);
    EXPECT_EQ(form.grid.ToolTipText(), "");
}
