/*
 * Checks how clsDATEN moves single values between variables and table rows, and how it deletes
 * rows. A test sets table, ID column and extra key on the object, calls a transfer with an
 * optional criterion and sort column, and compares the tables, mostly through rows, which shows
 * decimals with a comma and missing values as NULL. Writers add or overwrite a row, while readers
 * fill a variable passed by reference. The ID is 5 unless setESPIDW names another, which matches
 * the E1 row that SetUp adds. An expected box has to be announced before the call that shows it.
 */
#include "DataFixture.h"

#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/Transaction.h"
#include "support/ErrorNumber.h"

#include <QFile>
#include <sqlite3.h>

using platform::Buttons;
using platform::Value;

namespace {

class VariableTransfer : public DataFixture {
protected:
    void SetUp() override { exec("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES (5,'A1',1)"); }

    QString writeFailure(const QString& value, const QString& column, const QString& table = "E1")
    {
        return "Wert " + value + " kann nicht in die Spalte " + column + " der Tabelle " + table
            + " gespeichert werden!";
    }
    // No value was read that the box could name, which is why two spaces follow "Wert" here.
    QString readFailure(const QString& column, const QString& table = "E1")
    {
        return "Wert  kann nicht aus der Spalte " + column + " der Tabelle " + table + " eingelesen werden!";
    }

    // One variable of each single-value reader's type.
    struct Variables {
        QString text;
        bool flag = false;
        float single = 0;
        double dbl = 0;
        int16_t small = 0;
        int32_t large = 0;
        Value any;
    };
    // Reads KOM, M1, D, A1A2, UAB and QV of E1 into the variables of their types and anyColumn
    // into the Variant; every read succeeds.
    static void readEach(clsDATEN& data, Variables& v, const QString& anyColumn)
    {
        EXPECT_TRUE(data.DTVT("KOM", v.text));
        EXPECT_TRUE(data.DTVB("M1", v.flag));
        EXPECT_TRUE(data.DTVS("D", v.single));
        EXPECT_TRUE(data.DTVD("A1A2", v.dbl));
        EXPECT_TRUE(data.DTVI("UAB", v.small));
        EXPECT_TRUE(data.DTVL("QV", v.large));
        EXPECT_TRUE(data.DTVV(anyColumn, v.any));
    }
};

} // namespace

TEST_F(VariableTransfer, SingleWriteIsAnUpsertOfExactlyOneRowPerKey)
{
    struct Case {
        const char* name;
        QStringList before; // A2 rows (ID, I1, Q)
        QStringList after;  // ID|I1|Q ordered by ID, I1, Q
    };
    const Case cases[] = {
        {"no row: one is added with id and criterion", {}, {"5|3|1,5"}},
        {"one row is overwritten", {"(5,3,9)"}, {"5|3|1,5"}},
        {"duplicates beyond the first are deleted", {"(5,3,7)", "(5,3,8)", "(5,3,9)"}, {"5|3|1,5"}},
        {"rows of other ids and other criteria stay", {"(6,3,7)", "(5,4,8)"}, {"5|3|1,5", "5|4|8", "6|3|7"}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so rows left by the case before would spoil the
        // comparison.
        exec("DELETE FROM [A2]");
        for (const QString& row : c.before)
            exec("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES " + row);
        clsDATEN data;
        data.setETABELLE("A2");
        // Writes 1.5 under ID 5 and I1 3. With 7, 8 and 9 stored under that key, one row takes the
        // new value and the other two go, which leaves 5|3|1,5.
        EXPECT_TRUE(data.DVTS("Q", 1.5f, "I1", 3)) << c.name;
        EXPECT_EQ(rows("SELECT [ID],[I1],[Q] FROM [A2] ORDER BY [ID],[I1],[Q]"), c.after) << c.name;
    }
}

// The keys a row was found by are not written into it again: the key index would be rewritten
// and the working copy journalled by a write that changes nothing.
TEST_F(VariableTransfer, AWriteOfTheStoredValueWritesNoPage)
{
    exec("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES (5,3,1.5)");
    // A rollback journal stays on disk until its transaction ends. Without this outer transaction
    // the write would commit by itself and remove the journal, and the check for the file would
    // pass even after a page was written.
    const platform::Transaction around(ws.cnnX());
    clsDATEN data;
    data.setETABELLE("A2");
    EXPECT_TRUE(data.DVTS("Q", 1.5f, "I1", 3));
    EXPECT_FALSE(QFile::exists(ws.cnnX().path() + "-journal"));
    EXPECT_EQ(rows("SELECT [ID],[I1],[Q] FROM [A2]"), QStringList{"5|3|1,5"});
}

TEST_F(VariableTransfer, SingleWriteKeepsTheFirstRowInSortOrder)
{
    // All three rows match ID 5 and LST 0. Sorted by I1 the second one inserted comes first, so
    // the row with I1 0 takes the 7 and the rows with 1 and 2 are deleted; insertion order must
    // not decide.
    exec("INSERT INTO [A2] ([ID],[I1],[LST],[Q]) VALUES (5,2,0,20),(5,0,0,0),(5,1,0,10)");
    clsDATEN data;
    data.setETABELLE("A2");
    EXPECT_TRUE(data.DVTS("Q", 7.0f, "LST", 0, "I1"));
    EXPECT_EQ(rows("SELECT [I1],[Q] FROM [A2]"), QStringList{"0|7"});
}

TEST_F(VariableTransfer, EveryWriterStoresItsTypeAndTheEmptyTextAsNull)
{
    clsDATEN data;
    EXPECT_TRUE(data.DVTT("KOM", "Kommentar"));
    EXPECT_TRUE(data.DVTB("M1", true));
    EXPECT_TRUE(data.DVTS("D", 300.0f));
    EXPECT_TRUE(data.DVTD("A1A2", 1.25));
    EXPECT_TRUE(data.DVTI("UAB", 12));
    EXPECT_TRUE(data.DVTL("QV", 70000));
    EXPECT_TRUE(data.DVTV("UF", Value::fromText("100")));
    EXPECT_EQ(rows("SELECT [KOM],[M1],[D],[A1A2],[UAB],[QV],[UF] FROM [E1] WHERE [ID]=5"),
              QStringList{"Kommentar|Wahr|300|1,25|12|70000|100"});

    // Three ways to have no value, an empty text, Null and an Empty Value, all end as NULL. The
    // columns were filled above, so the NULLs come from these writes.
    EXPECT_TRUE(data.DVTT("KOM", ""));
    EXPECT_TRUE(data.DVTV("UF", Value::null()));
    EXPECT_TRUE(data.DVTV("D", Value()));
    EXPECT_EQ(rows("SELECT [KOM],[UF],[D] FROM [E1] WHERE [ID]=5"), QStringList{"NULL|NULL|NULL"});
}

TEST_F(VariableTransfer, DateWriterAndReaderKeepTheDay)
{
    clsDATEN data;
    data.setETABELLE("E2");
    const Value::DateTime day = platform::makeDateTime(2003, 3, 12);
    // The same criterion, I1 = 0, serves the write and the read below, so the date makes the full
    // round trip through one row.
    EXPECT_TRUE(data.DVTA("DATUM", day, "I1", 0));
    EXPECT_EQ(rows("SELECT [DATUM] FROM [E2]"), QStringList{"12.03.2003"});
    Value::DateTime read;
    EXPECT_TRUE(data.DTVA("DATUM", read, "I1", 0));
    EXPECT_EQ(read, day);
}

TEST_F(VariableTransfer, AnExtraKeyWithAnEmptyValueIsWrittenSoTheNextWriteFindsTheRow)
{
    clsDATEN data;
    // With EBOV set the writes go to the connection cnnX_V, so the check below opens its recordset
    // there and not on cnnX.
    data.setEBOV(true);
    data.setETABELLE("SONDRU_VE1");
    data.setESPID("IDK");
    data.setESPIDW(1);
    data.setESPK1("AKVK");
    data.setESPK1W("");
    EXPECT_TRUE(data.DVTT("DATUM", "A"));
    // In SQL a NULL key equals nothing, so a first write that left AKVK as NULL would not be found
    // again and this one would add a second row. A single row holding B shows that it was found.
    EXPECT_TRUE(data.DVTT("DATUM", "B"));
    platform::Recordset presets("SELECT [IDK],[AKVK],[DATUM] FROM [SONDRU_VE1]", *ws.cnnX_V());
    ASSERT_EQ(presets.RecordCount(), 1);
    EXPECT_EQ(presets.Fields("AKVK").value(), Value::fromText(""));
    EXPECT_EQ(presets.Fields("DATUM").value(), Value::fromText("B"));
}

TEST_F(VariableTransfer, ValuesWithApostrophesAreStoredAndFoundAsTheyAre)
{
    exec("INSERT INTO [E1] ([ID],[KEN],[KOM]) VALUES (5,'A2','O''Neil')");
    // Pasted between quotes into a statement, this text would give a condition that is true for
    // every row. Compared as a plain value it matches no row yet, so the first write adds B1.
    const QString hostile = "x' OR '1'='1";
    clsDATEN data;
    EXPECT_TRUE(data.DVTT("KEN", "B1", "KOM", hostile));
    // Finds the row inserted above, where the doubled apostrophe stands for one, and changes its
    // KEN from A2 to C1.
    EXPECT_TRUE(data.DVTT("KEN", "C1", "KOM", "O'Neil"));
    EXPECT_EQ(rows("SELECT [KEN],[KOM] FROM [E1] ORDER BY [KEN]"),
              (QStringList{"A1|NULL", "B1|" + hostile, "C1|O'Neil"}))
        << "each write found its own row and no other";

    data.setESPK1("KOM");
    data.setESPK1W("O'Neil");
    QString identifier;
    EXPECT_TRUE(data.DTVT("KEN", identifier));
    EXPECT_EQ(identifier, "C1");

    // The extra key on KOM has to go before the deletion: one row cannot hold both O'Neil and the
    // other text in KOM, so nothing would be deleted.
    data.setESPK1("");
    EXPECT_TRUE(data.LOESCHEN("KOM", hostile));
    EXPECT_EQ(rows("SELECT [KEN] FROM [E1] ORDER BY [KEN]"), (QStringList{"A1", "C1"}));
}

TEST_F(VariableTransfer, ANonIntegralCriterionFindsTheRowItWrote)
{
    clsDATEN data;
    data.setETABELLE("A2");
    // 0.1 has no exact binary form, and its single and double values differ. If the stored value
    // and the one searched for were rounded differently, the second write would miss the row and
    // add another.
    EXPECT_TRUE(data.DVTS("Q", 1.0f, "LST", 0.1f));
    EXPECT_TRUE(data.DVTS("Q", 2.0f, "LST", 0.1f));
    EXPECT_EQ(rows("SELECT [LST],[Q] FROM [A2]"), QStringList{"0,1|2"});
}

// A record's values are written as one statement per column, whatever the record and the
// criterion: the connection prepares it for the first write and runs it again for the others.
TEST_F(VariableTransfer, WritesForOtherRecordsAndCriteriaRunTheStatementsAlreadyPrepared)
{
    clsDATEN data;
    data.setETABELLE("A2");
    const auto writeTwice = [&](int32_t id, int stage) {
        data.setESPIDW(id);
        // The first write adds the row, the second changes it.
        EXPECT_TRUE(data.DVTS("Q", 1.5f, "I1", stage));
        EXPECT_TRUE(data.DVTS("Q", 2.5f, "I1", stage));
    };
    // Walks the connection's own list of statements that are prepared and not yet finalized, so
    // cached ones count too.
    const auto preparedStatements = [&] {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(ws.cnnX().handle(), nullptr); s;
             s = sqlite3_next_stmt(ws.cnnX().handle(), s))
            ++count;
        return count;
    };
    writeTwice(5, 1);
    // Taken after a pair of writes, so that the statements for adding and for changing a row are
    // both in the count. The four pairs that follow, IDs 6 and 7 with stages 2 and 3, must not
    // raise it.
    const int prepared = preparedStatements();
    for (const int id : {6, 7})
        for (const int stage : {2, 3})
            writeTwice(id, stage);
    EXPECT_EQ(preparedStatements(), prepared);
    // Queried after the second count, so a statement prepared for this check cannot disturb the
    // comparison.
    EXPECT_EQ(rows("SELECT [ID],[I1],[Q] FROM [A2] ORDER BY [ID],[I1]"),
              (QStringList{"5|1|2,5", "6|2|2,5", "6|3|2,5", "7|2|2,5", "7|3|2,5"}));
}

TEST_F(VariableTransfer, RefusedValuesShowTheDataErrorAndStoreNothing)
{
    struct Case {
        const char* name;
        QString table;
        QString column;
        QString value;
    };
    // Each value is handed over as text and has to be refused for its column. 1E+300, for example,
    // is a valid double but far beyond the single range, which ends near 3.4E+38.
    const Case cases[] = {
        {"a text in a number column", "E1", "D", "abc"},
        {"a text longer than its column", "E1", "KEN", "123456789"},
        {"a number beyond the single range", "E1", "D", "1E+300"},
        {"a column that does not exist", "E1", "NOSUCH", "1"},
        {"a table that does not exist", "NOSUCH", "D", "1"},
    };
    for (const Case& c : cases) {
        clsDATEN data;
        data.setETABELLE(c.table);
        expectBox(writeFailure(c.value, c.column, c.table), "Datenfehler", Buttons::OKOnly);
        EXPECT_FALSE(data.DVTT(c.column, c.value)) << c.name;
        EXPECT_EQ(rows("SELECT [ID],[KEN],[D] FROM [E1]"), QStringList{"5|A1|NULL"}) << c.name;
    }
}

TEST_F(VariableTransfer, WritingWithoutAnIdColumnFails)
{
    clsDATEN data;
    data.setESPID("");
    expectBox(writeFailure("1,5", "D"), "Datenfehler", Buttons::OKOnly);
    // The criterion KEN = A1 matches the stored row, yet the write is refused and D stays NULL: a
    // criterion does not replace the ID column.
    EXPECT_FALSE(data.DVTS("D", 1.5f, "KEN", "A1"));
    EXPECT_EQ(rows("SELECT [D] FROM [E1]"), QStringList{"NULL"});
}

TEST_F(VariableTransfer, ReadersConvertTheFirstRowsValue)
{
    // 12.5 lies exactly between two integers and is read into a 16-bit variable as 12, the even
    // one; 13.5 would give 14 by the same rule.
    exec("UPDATE [E1] SET [KOM]='Sand',[M1]=1,[D]=300.5,[A1A2]=1.5,[UAB]=12.5,[QV]=70000 WHERE [ID]=5");
    clsDATEN data;
    Variables read;
    readEach(data, read, "KEN");
    EXPECT_EQ(read.text, "Sand");
    EXPECT_TRUE(read.flag);
    EXPECT_FLOAT_EQ(read.single, 300.5f);
    EXPECT_DOUBLE_EQ(read.dbl, 1.5);
    EXPECT_EQ(read.small, 12) << "halves go to the even neighbour";
    EXPECT_EQ(read.large, 70000);
    EXPECT_EQ(read.any, Value::fromText("A1"));

    EXPECT_TRUE(data.DTVT("D", read.text));
    EXPECT_EQ(read.text, "300,5") << "numbers read as text use the user's locale";
}

TEST_F(VariableTransfer, NoRowAndNullGiveTheZeroOfEachType)
{
    for (const int32_t id : {5, 99}) { // 5 holds Null in every column read, 99 has no row
        // Made anew for each ID, because the table is switched to E2 further down and readEach
        // needs E1.
        clsDATEN data;
        data.setESPIDW(id);
        SCOPED_TRACE(id);
        // The variables start with values other than zero, so a reader that returned true without
        // assigning would be noticed.
        Variables read{"old", true, 1, 1, 1, 1, Value::fromInt16(1)};
        Value::DateTime date{5};
        // UF is read into the Variant here because KEN holds A1 in the row of ID 5 and would not
        // give Null.
        readEach(data, read, "UF");
        data.setETABELLE("E2");
        EXPECT_TRUE(data.DTVA("DATUM", date));
        EXPECT_EQ(read.text, "");
        EXPECT_FALSE(read.flag);
        EXPECT_EQ(read.single, 0);
        EXPECT_EQ(read.dbl, 0);
        EXPECT_EQ(read.small, 0);
        EXPECT_EQ(read.large, 0);
        EXPECT_TRUE(read.any.isEmpty()) << "never Null";
        EXPECT_EQ(date.serial, 0);
    }
}

TEST_F(VariableTransfer, ReadingSeveralRowsTakesTheFirstInSortOrder)
{
    exec("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES (5,2,20),(5,0,0.5),(5,1,10)");
    clsDATEN data;
    data.setETABELLE("A2");
    float q = -1;
    // Without a value I1 is the sort column: the rows come as 0, 1, 2 and the first holds 0.5.
    // With the value 1 in the call below, I1 becomes a criterion and selects the row holding 10.
    EXPECT_TRUE(data.DTVS("Q", q, "I1"));
    EXPECT_FLOAT_EQ(q, 0.5f);
    EXPECT_TRUE(data.DTVS("Q", q, "I1", 1));
    EXPECT_FLOAT_EQ(q, 10.0f);
}

TEST_F(VariableTransfer, AFailedReadShowsTheBoxAndLeavesTheVariable)
{
    clsDATEN data;
    // A value that a failed read must leave alone; 0 would not do, as it is also what a missing
    // row gives.
    float single = 4;
    expectBox(readFailure("NOSUCH"), "Datenfehler", Buttons::OKOnly);
    EXPECT_FALSE(data.DTVS("NOSUCH", single));
    EXPECT_EQ(single, 4);

    data.setETABELLE("NOSUCH");
    QString text = "kept";
    expectBox(readFailure("KEN", "NOSUCH"), "Datenfehler", Buttons::OKOnly);
    EXPECT_FALSE(data.DTVT("KEN", text));
    EXPECT_EQ(text, "kept");
}

TEST_F(VariableTransfer, AValueThatDoesNotConvertReachesTheCaller)
{
    exec("UPDATE [E1] SET [KOM]='Sand',[QV]=40000 WHERE [ID]=5");
    clsDATEN data;
    // Unlike a missing column, a value that does not fit the variable raises no box: the error
    // leaves DTVI as an exception and the variable keeps its 3. The 16-bit range ends at 32767, so
    // 40000 overflows.
    int16_t small = 3;
    EXPECT_EQ(errorNumberOf([&] { data.DTVI("KOM", small); }), platform::err::TypeMismatch)
        << "a text read as a number must fail";
    EXPECT_EQ(errorNumberOf([&] { data.DTVI("QV", small); }), platform::err::Overflow) << "40000 is beyond 16 bits";
    EXPECT_EQ(small, 3);
}
