/*
 * Draws whole tables on a recording surface and checks the recorded texts, boxes and symbols. A
 * test sets the table's properties, then passes header, body and footer to TABELLE in that order,
 * since the position of one part depends on the height of those above it. The bar and the box
 * belong to the fixture, so a scroll position outlasts the table that was drawn with it. TABELLE
 * also writes into the cells it is given: the footer gets its statistics that way.
 */
#include "drawing/ScrollBar.h"
#include "drawing/clsTABELLE.h"
#include "platform/Value.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedDialogs.h"

#include <QWidget>
#include <gtest/gtest.h>

using drawing::clsTABELLE;
using platform::Value;
using Kind = RecordingSurface::Operation::Kind;
using Operation = RecordingSurface::Operation;

namespace {

// A 100 x 90 mm picture box in millimetres for one-column tables with 3 mm rows.
class TableTest : public testing::Test {
protected:
    TableTest()
    {
        box.setScaleMode(platform::DrawingSurface::Millimetres);
        box.setName("picTABELLE");
    }

    // The number of formats sets the number of columns: widths and alignments are sized to match,
    // 20 mm a column. The table is handed a pointer to the surface, so the surface has to outlive
    // the drawing.
    void configure(clsTABELLE& table, platform::DrawingSurface& on, std::vector<QString> formats = {""})
    {
        table.setEOBJEKT(&on);
        table.setERZ(1);
        table.setEZH(3);
        table.setELSB(std::vector<float>(formats.size(), 20));
        table.setELA(std::vector<int16_t>(formats.size(), 1));
        table.setELFORMAT(formats);
    }

    // Cells are held column by column: the outer vector has one entry here, the inner one a cell
    // for each row.
    static clsTABELLE::Cells column(int rows, const QString& prefix)
    {
        std::vector<Value> cells;
        for (int i = 0; i < rows; ++i)
            cells.push_back(Value::fromText(prefix + QString::number(i)));
        return {cells};
    }

    std::vector<QString> texts(const RecordingSurface& on) const
    {
        std::vector<QString> found;
        for (const Operation& op : on.operationsOf(Kind::Text))
            found.push_back(op.text);
        return found;
    }

    // The body rows r<first> to r<last> of a scrolled table, after its two header rows.
    static std::vector<QString> window(int first, int last)
    {
        std::vector<QString> rows{"h0", "h1"};
        for (int i = first; i <= last; ++i)
            rows.push_back("r" + QString::number(i));
        return rows;
    }

    // Draws a 2-row header and a body of 40 rows with the bar bound.
    void drawScrolled(RecordingSurface& on)
    {
        // A new table is made for each drawing, so the only thing that carries the scroll position
        // over is the bar. The header goes first because its 8 mm reduce the room for the body:
        // with them 25 rows fit.
        clsTABELLE table;
        configure(table, on);
        table.setEYBALKEN(&bar);
        clsTABELLE::Cells header = column(2, "h"), body = column(40, "r");
        table.TABELLE(header, 0);
        table.TABELLE(body, 1);
    }

    ScriptedDialogs dialogs;
    RecordingSurface box{100, 90, 96};
    QWidget page;
    // The bar is a child of the page but not allocated on the heap. Declared after the page, it is
    // destroyed first and leaves its parent; in the other order the page would try to delete it.
    drawing::ScrollBar bar{Qt::Vertical, &page};
};

TEST_F(TableTest, AHeaderOfTwoRowsIsEightMillimetresHighInADoubleFrame)
{
    clsTABELLE table;
    EXPECT_EQ(table.HOEHE(), 0);
    configure(table, box);
    clsTABELLE::Cells header = column(2, "h");
    table.TABELLE(header, 5); // any position but body and footer is a header
    EXPECT_FLOAT_EQ(table.HOEHE(), 8);
    const std::vector<Operation> boxes = box.operationsOf(Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    // No position was set, so 2.5 is the table's own default. The second box is the outer line of
    // the frame, 1 mm higher than the first.
    EXPECT_EQ(boxes[0].from, QPointF(2.5, 2.5));
    EXPECT_FLOAT_EQ(boxes[0].to.y(), 10.5f);
    EXPECT_FLOAT_EQ(boxes[1].to.y() - boxes[1].from.y(), 9);
    EXPECT_EQ(texts(box), (std::vector<QString>{"h0", "h1"}));
}

TEST_F(TableTest, TheBarChoosesTheWindowAndThePrinterPrintsTheScreensWindow)
{
    drawScrolled(box);
    EXPECT_TRUE(bar.shown());
    EXPECT_EQ(bar.placement().left, 2.5f + 20 + 1.5f);
    EXPECT_EQ(bar.pageStep(), 2000);
    EXPECT_EQ(texts(box), window(0, 24));

    for (const auto& [value, first, last] : {std::tuple{5000, 8, 32}, {10000, 15, 39}}) {
        // The new value takes effect at the next drawing. The record is cleared first, or the rows
        // of the earlier window would be counted too.
        bar.setValue(value);
        box.clearRecord();
        drawScrolled(box);
        EXPECT_EQ(texts(box), window(first, last)) << value;

        // Paper 210 mm high has room for all 40 rows, which end at 132.5. That it still gets 25
        // shows that the window comes from the bar and not from the paper's height.
        RecordingSurface paper(297, 210, 96);
        paper.standFor(RecordingSurface::Role::Printer);
        paper.setScaleMode(platform::DrawingSurface::Millimetres);
        drawScrolled(paper);
        EXPECT_EQ(texts(paper), window(first, last)) << value;
    }
}

TEST_F(TableTest, ABodyThatFitsHidesTheBarAndDrawsEveryRow)
{
    // Shown beforehand, so that the table has to hide it for the check below to hold.
    bar.show();
    clsTABELLE table;
    configure(table, box);
    table.setEYBALKEN(&bar);
    clsTABELLE::Cells body = column(10, "r");
    table.TABELLE(body, 1);
    EXPECT_FALSE(bar.shown());
    EXPECT_EQ(table.EEZ(), 0);
    EXPECT_EQ(table.ELZ(), 9);
}

TEST_F(TableTest, SymbolCellsDrawTheTablesOwnSymbols)
{
    clsTABELLE table;
    configure(table, box, {"SYMBOL"});
    // An arbitrary colour, to show at the end that drawing coloured symbols leaves the surface's
    // own colour as it was.
    box.setForeColor(0x123456);
    clsTABELLE::Cells body{{Value::fromInt16(9), Value(), Value::fromInt16(3), Value::fromInt16(7)}};
    table.TABELLE(body, 1);
    const std::vector<Operation> cross = box.operationsOf(Kind::Segment);
    ASSERT_EQ(cross.size(), 4u); // nothing for 9, the cross for the empty cell
    // Red is in the lowest byte of a colour, so 255 * 65536 is blue and 255 is red.
    EXPECT_EQ(cross[0].color, 255 * 65536);
    // The cross starts in the middle of its cell: 2.5 + 20 / 2 across, and 1.5 mm above the end of
    // the second row at 9.5.
    EXPECT_EQ(cross[0].from, QPointF(12.5, 2.5 + 1 + 3 + 3 - 1.5));
    const std::vector<Operation> discs = box.operationsOf(Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].color, 255);
    EXPECT_EQ(discs[0].fillStyle, 0);
    EXPECT_EQ(box.FillStyle(), 1);
    EXPECT_EQ(box.FillColor(), 0); // black after the table's filled circle
    EXPECT_EQ(box.operationsOf(Kind::Dot).size(), 1u);
    EXPECT_EQ(box.ForeColor(), 0x123456);
}

TEST_F(TableTest, TheFooterReceivesTheBodysStatistics)
{
    clsTABELLE table;
    configure(table, box, {"0.00", "0.00"});
    table.setELMW({1, 1});
    clsTABELLE::Cells body{{Value::fromSingle(2), Value::fromSingle(4), Value::fromSingle(6)},
                           {Value::fromSingle(2), Value::fromSingle(4), Value::fromSingle(0)}};
    table.TABELLE(body, 1);
    clsTABELLE::Cells footer{std::vector<Value>(3), std::vector<Value>(3)};
    table.TABELLE(footer, 2);
    // Mean, standard deviation and coefficient of variation of 2, 4 and 6: the squared deviations
    // add up to 8, divided by n - 1 = 2 that is 4, whose root is 2, and 2 / 4 = 0.5.
    EXPECT_EQ(footer[0], (std::vector<Value>{Value::fromSingle(4), Value::fromSingle(2), Value::fromSingle(0.5f)}));
    const Value dash = Value::fromText("-");
    EXPECT_EQ(footer[1], (std::vector<Value>{dash, dash, dash})); // a 0 in the column
    const std::vector<QString> shown = texts(box);
    // The body's six texts come first. The footer is drawn row by row, so the means of both
    // columns follow each other at 6 and 7.
    EXPECT_EQ(shown.at(6), "4,00"); // the mean in the column's format, German notation
    EXPECT_EQ(shown.at(7), "-");

    // A mean of 0 leaves the coefficient "-", an empty body all three; no box either way.
    clsTABELLE::Cells zeroMean{{Value::fromSingle(-1), Value::fromSingle(1)},
                               {Value::fromSingle(-1), Value::fromSingle(1)}};
    table.TABELLE(zeroMean, 1);
    // The footer still holds the results of the first body, so this also shows that old values are
    // overwritten.
    table.TABELLE(footer, 2);
    EXPECT_EQ(footer[0][0], Value::fromSingle(0));
    EXPECT_EQ(footer[0][2], dash);
    clsTABELLE::Cells empty{{}, {}};
    table.TABELLE(empty, 1);
    // A footer of one row receives only the mean.
    clsTABELLE::Cells oneRow{{Value()}, {Value()}};
    table.TABELLE(oneRow, 2);
    EXPECT_EQ(oneRow[0], std::vector<Value>{dash});
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TableTest, TheTitleStandsAboveTheTableAndTheFootnoteBelowItsFooter)
{
    clsTABELLE table;
    configure(table, box);
    table.setEYDO(20);
    clsTABELLE::Cells header = column(2, "h"), body = column(3, "r"), footer = column(1, "f");
    table.TABELLE(header, 0);
    table.TABELLE(body, 1);
    table.TABELLE(footer, 2);
    table.TITEL(Value::fromText("Laststufen"));
    table.FUSSNOTE(Value::fromText("Fußnote"));
    const std::vector<Operation> shown = box.operationsOf(Kind::Text);
    // Two header rows, three body rows and one footer row make six texts, so the title is at index
    // 6 and the footnote at 7.
    ASSERT_EQ(shown.size(), 2u + 3 + 1 + 2);
    const float lineHeight = box.TextHeight("X");
    EXPECT_EQ(shown[6].text, "Laststufen");
    EXPECT_FLOAT_EQ(shown[6].from.x(), 2.5f);
    // The table starts at 20 + 2.5, and the title's lower edge is 2.5 above that, at 20. The text
    // height depends on the font, hence the tolerance.
    EXPECT_NEAR(shown[6].from.y() + lineHeight, 20 + 2.5 - 1 - 1.5, 1e-4); // stands on the line above
    EXPECT_FLOAT_EQ(shown[7].from.x(), 2.5f + 1.5f);
    EXPECT_NEAR(shown[7].from.y(), 20 + 2.5 + 8 + 11 + 5 + 1 + 1.5, 1e-4); // hangs below the footer
}

TEST_F(TableTest, WithoutColumnWidthsTheTableSaysSoAndDrawsNothing)
{
    // The answer has to be scripted before TABELLE runs, because the message appears during that
    // call. It names the surface, which is why the fixture gives the box a name.
    dialogs.expectMessage("Angabe der Spaltenbreiten in Objekt picTABELLE fehlt !", "Tabelle",
                          platform::Buttons::OKOnly, platform::Answer::OK);
    clsTABELLE table;
    table.setEOBJEKT(&box);
    clsTABELLE::Cells header = column(1, "h");
    table.TABELLE(header, 0);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(box.operations().empty());
}

} // namespace
