/*
 * Checks how clsDATEN moves a grid column to and from a table column, row by row in sort order.
 * Writing pairs the rows below the fixed ones with stored rows, adds missing rows and deletes the
 * surplus; reading fills cells and grows the grid when needed. The enabled state takes part: a
 * read without rows disables the grid, and writing a disabled grid deletes the record's rows. In
 * the scripted failure boxes OK goes on and Cancel ends the transfer with false.
 */
#include "DataFixture.h"

#include "platform/FlexGrid.h"

using platform::Answer;
using platform::Buttons;
using platform::FlexGrid;

namespace {

class GridTransfer : public DataFixture {
protected:
    void SetUp() override
    {
        exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (5,1)");
        grid.setCols(3);
        grid.setFixedCols(0);
    }

    void readings(const QString& values)
    {
        exec("DELETE FROM [E2]");
        if (!values.isEmpty())
            exec("INSERT INTO [E2] ([ID],[I1],[Q]) VALUES " + values);
    }
    // Column 1 of the grid's data rows holds these texts.
    void fillColumn(const QStringList& texts)
    {
        // The grid is cut or grown to exactly the given texts, since the number of data rows
        // decides how many table rows a write leaves.
        grid.setRows(grid.FixedRows() + static_cast<int>(texts.size()));
        for (int k = 0; k < texts.size(); ++k)
            grid.setTextMatrix(grid.FixedRows() + k, 1, texts[k]);
    }
    QStringList column(int col)
    {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    // Grid column 1 is written into the text, so this fits transfers on that column alone.
    static QString gridPrefix(const QString& verb, const QString& column, const QString& table)
    {
        return "Werte der Spalte " + column + " der Tabelle " + table + " können nicht in die Spalte 1\n"
            + "der FlexGrid-Tabelle 0 " + verb + "\nVB-Error: ";
    }
    static QString gridFailure(const QString& verb, const QString& column, const QString& table, int number,
                               const QString& text)
    {
        return platform::ErrorTrap::boxText(gridPrefix(verb, column, table), number, text);
    }

    FlexGrid grid;
};

} // namespace

TEST_F(GridTransfer, GridColumnIsStoredRowByRowInSortOrder)
{
    struct Case {
        const char* name;
        QString before;
        QStringList after; // ID|I1|Q|DET ordered by ID, Q
    };
    // Five cells are stored with DET = 7 as criterion and I1 as sort key. Three stored rows take 1
    // to 3, while 4 and 5 become new rows, whose I1 stays Null because it serves for sorting
    // alone. Of eight rows, those with I1 5, 6 and 7 are the surplus.
    const Case cases[] = {
        {"3 rows overwritten, 2 added with id, criterion and extra key",
         "(5,2,30),(5,0,10),(5,1,20)",
         {"5|0|1|7", "5|1|2|7", "5|2|3|7", "5|NULL|4|7", "5|NULL|5|7"}},
        {"8 rows: the final 3 in sort order are deleted",
         "(5,0,0),(5,1,0),(5,2,0),(5,3,0),(5,4,0),(5,5,0),(5,6,0),(5,7,0)",
         {"5|0|1|7", "5|1|2|7", "5|2|3|7", "5|3|4|7", "5|4|5|7"}},
        {"other records stay",
         "(6,0,9)",
         {"5|NULL|1|7", "5|NULL|2|7", "5|NULL|3|7", "5|NULL|4|7", "5|NULL|5|7", "6|0|9|NULL"}},
    };
    for (const Case& c : cases) {
        readings(c.before);
        // Stored rows must have DET = 7 before the write, or the transfer would not match them and
        // would add new ones instead.
        exec("UPDATE [E2] SET [DET]=7 WHERE [ID]=5");
        fillColumn({" 1", "2 ", "3", "4", "5"});
        clsDATEN data;
        data.setETABELLE("E2");
        EXPECT_TRUE(data.DFTF("Q", grid, "1", "DET", 7, "I1")) << c.name;
        EXPECT_EQ(rows("SELECT [ID],[I1],[Q],[DET] FROM [E2] ORDER BY [ID],[Q]"), c.after) << c.name;
    }
}

TEST_F(GridTransfer, BlankCellsStoreNullAndADisabledGridEmptiesTheColumn)
{
    readings("(5,0,10),(5,1,20),(6,0,30)");
    fillColumn({"  ", "2"});
    clsDATEN data;
    data.setETABELLE("E2");
    EXPECT_TRUE(data.DFTF("Q", grid, "1", "I1"));
    EXPECT_EQ(rows("SELECT [I1],[Q] FROM [E2] WHERE [ID]=5 ORDER BY [I1]"), (QStringList{"0|NULL", "1|2"}));

    grid.setEnabled(false);
    // The rows of ID 5 are deleted, not just their Q set to Null; the row of ID 6 stays.
    EXPECT_TRUE(data.DFTFM("Q", grid, "1", "I1"));
    EXPECT_EQ(rows("SELECT [ID] FROM [E2]"), QStringList{"6"});
}

TEST_F(GridTransfer, ARefusedCellIsReportedAndTheRowStillStored)
{
    readings("");
    fillColumn({"1", "abc", "3"});
    clsDATEN data;
    data.setETABELLE("E2");
    expectBox(gridFailure("geschrieben werden!", "Q", "E2", platform::err::TypeMismatch, "Typen unverträglich"),
              "Datenfehler", Buttons::OKCancel);
    // OK at the box keeps the row of abc with Q left Null and goes on to 3, so the result is still
    // true.
    EXPECT_TRUE(data.DFTF("Q", grid, "1"));
    EXPECT_EQ(rows("SELECT [ID],[Q] FROM [E2]"), (QStringList{"5|1", "5|NULL", "5|3"}));

    readings("");
    expectBox(gridFailure("geschrieben werden!", "Q", "E2", platform::err::TypeMismatch, "Typen unverträglich"),
              "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    // Cancel ends the write at the second cell: its row is not stored and 3 is not reached.
    EXPECT_FALSE(data.DFTF("Q", grid, "1"));
    EXPECT_EQ(rows("SELECT [Q] FROM [E2]"), QStringList{"1"}) << "rows stored before the failure stay";
}

TEST_F(GridTransfer, DftfOfAQueryThatCannotOpenReportsUntilCancel)
{
    fillColumn({"1"});
    clsDATEN data;
    data.setETABELLE("E2");
    // Six boxes in all: the rejected query, four follow-up steps answered OK, and the one answered
    // Cancel.
    expectBox(gridFailure("geschrieben werden!", "NOSUCH", "E2", platform::err::SqlRejected, "no such column: NOSUCH"),
              "Datenfehler", Buttons::OKCancel);
    const QString closed = gridFailure("geschrieben werden!", "NOSUCH", "E2", platform::err::ObjectNotSet,
                                       platform::errorText(platform::err::ObjectNotSet));
    for (int box = 0; box < 4; ++box)
        expectBox(closed, "Datenfehler", Buttons::OKCancel);
    expectBox(closed, "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    EXPECT_FALSE(data.DFTF("NOSUCH", grid, "1"));
}

TEST_F(GridTransfer, DtffFillsTheColumnAndGrowsTheGridOnce)
{
    QStringList values;
    for (int i = 0; i < 10; ++i)
        values << QString("(5,%1,%2)").arg(i).arg(i * 10);
    readings(values.join(u','));
    // Three rows are one fixed row and room for two values, so ten values must grow the grid to
    // 11. The colour and the disabled state give the read something to reset.
    grid.setRows(3);
    grid.setBackColor(0x123456);
    grid.setEnabled(false);
    clsDATEN data;
    data.setETABELLE("E2");
    EXPECT_TRUE(data.DTFF("Q", grid, "1", "I1"));
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_TRUE(grid.Enabled());
    EXPECT_EQ(grid.BackColor(), FlexGrid::SystemWindowBackground);
    EXPECT_EQ(column(1), (QStringList{"", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
}

TEST_F(GridTransfer, DtffStartRowFollowsZnr)
{
    readings("(5,0,1),(5,1,NULL),(5,2,3)");
    struct Case {
        int16_t ZNR;
        QStringList column;
    };
    // ZNR 0 and 1 both start at row 1, just below the fixed row, and the Null in second place
    // leaves x in row 2. With ZNR 4 the first value lands in row 5, the last of the six, so the
    // grid grows to eight rows; the new row 6 stays blank for the Null.
    const Case cases[] = {
        {0, {"", "1", "x", "3", "x", "x"}},
        {1, {"", "1", "x", "3", "x", "x"}},
        {4, {"", "x", "x", "x", "x", "1", "", "3"}}, // rows 6 and 7 are new
    };
    for (const Case& c : cases) {
        grid.setRows(6);
        for (int r = 1; r < grid.Rows(); ++r)
            grid.setTextMatrix(r, 1, "x");
        clsDATEN data;
        data.setETABELLE("E2");
        EXPECT_TRUE(data.DTFF("Q", grid, "1", "I1", {}, {}, {}, {}, {}, {}, c.ZNR)) << c.ZNR;
        EXPECT_EQ(column(1), c.column) << "a Null leaves its cell; ZNR " << c.ZNR;
    }
}

TEST_F(GridTransfer, DtffWithoutRowsShowsTheEmptyState)
{
    readings("");
    grid.setRows(3);
    grid.setTextMatrix(1, 1, "bleibt");
    grid.setBackColorFixed(0x00C0C0C0);
    clsDATEN data;
    data.setETABELLE("E2");
    // Finding no rows counts as success: the grid is disabled and takes the colour of the fixed
    // cells, while its rows and texts stay.
    EXPECT_TRUE(data.DTFFM("Q", grid, "1", "I1"));
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(grid.BackColor(), 0x00C0C0C0);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "bleibt");
}

TEST_F(GridTransfer, DtffAfterAFailedQueryReportsThreeStepsAndShowsTheEmptyState)
{
    for (const Answer answer : {Answer::OK, Answer::Cancel}) {
        // The first pass leaves the grid disabled, so it is enabled again for the second. OK leads
        // through three boxes to the empty state and true; Cancel at the first box gives false and
        // leaves the grid enabled.
        grid.setEnabled(true);
        clsDATEN data;
        data.setETABELLE("E2");
        const QString verb = "eingelesen werden!";
        expectBox(gridFailure(verb, "NOSUCH", "E2", platform::err::SqlRejected, "no such column: NOSUCH"),
                  "Datenfehler", Buttons::OKCancel, answer);
        if (answer == Answer::OK) {
            expectBox(gridFailure(verb, "NOSUCH", "E2", platform::err::ObjectNotSet,
                                  platform::errorText(platform::err::ObjectNotSet)),
                      "Datenfehler", Buttons::OKCancel);
            expectBox(closedError(gridPrefix(verb, "NOSUCH", "E2")), "Datenfehler", Buttons::OKCancel);
        }
        EXPECT_EQ(data.DTFF("NOSUCH", grid, "1"), answer == Answer::OK);
        EXPECT_EQ(grid.Enabled(), answer != Answer::OK);
    }
}

TEST_F(GridTransfer, ReadingsOfARecordMakeTheRoundTrip)
{
    // I1 has to come first: its write creates the two rows and their sort values, by which the
    // later columns find the right row.
    const QStringList columns{"I1", "DATUM", "UHRZEIT", "Q", "DET", "S1", "S2", "S3"};
    grid.setCols(8);
    grid.setRows(3);
    // DET is blank in both readings, so it is stored as Null and must come back as an empty cell.
    const QStringList first{"0", "12.03.2003", "14:05:30", "0,1", "", "1,25", "2", "3"};
    const QStringList second{"1", "12.03.2003", "14:06:30", "0,2", "", "1,5", "2,5", "3,5"};
    for (int c = 0; c < 8; ++c) {
        grid.setTextMatrix(1, c, first[c]);
        grid.setTextMatrix(2, c, second[c]);
    }
    clsDATEN data;
    data.setETABELLE("E2");
    for (int c = 0; c < 8; ++c)
        ASSERT_TRUE(data.DFTF(columns[c], grid, QString::number(c), "I1")) << columns[c].toStdString();

    FlexGrid loaded;
    loaded.setCols(8);
    // There is room for one reading; the first column read adds the second row and the other
    // columns reuse it.
    loaded.setRows(2);
    for (int c = 0; c < 8; ++c)
        ASSERT_TRUE(data.DTFF(columns[c], loaded, QString::number(c), "I1")) << columns[c].toStdString();
    ASSERT_EQ(loaded.Rows(), 3);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(loaded.TextMatrix(1, c), first[c]) << columns[c].toStdString();
        EXPECT_EQ(loaded.TextMatrix(2, c), second[c]) << columns[c].toStdString();
    }
}
