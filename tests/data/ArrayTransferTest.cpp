/*
 * Checks how clsDATEN moves whole arrays between memory and the rows of one record, in both
 * directions. The tests arrange rows by SQL, script the expected message boxes before the call,
 * run a transfer and compare what the table or array holds afterwards. Writers pair elements with
 * rows in sort order, add or delete rows to fit and stop at a failure; readers can go on after a
 * box answered OK. ID 5, inserted by the fixture, is the record used unless a test calls
 * setESPIDW.
 */
#include "DataFixture.h"

#include "platform/Conversions.h"
#include "platform/Transaction.h"

using platform::Answer;
using platform::Buttons;
using platform::Value;

namespace {

class ArrayTransfer : public DataFixture {
protected:
    void SetUp() override { exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (5,1)"); }

    // An empty string just clears the table; otherwise values is a list of SQL tuples in the order
    // ID, I1, LST, Q.
    void stages(const QString& values)
    {
        exec("DELETE FROM [A2]");
        if (!values.isEmpty())
            exec("INSERT INTO [A2] ([ID],[I1],[LST],[Q]) VALUES " + values);
    }
    static QString readFailure(const QString& column, const QString& table, int number, const QString& text)
    {
        return "Werte der Spalte " + column + " der Tabelle " + table + " können nicht aus der Spalte " + column
            + " eingelesen werden!\nVB-Error: " + QString::number(number) + "\n" + text;
    }
};

} // namespace

TEST_F(ArrayTransfer, ArrayWriteLeavesExactlyOneRowPerElement)
{
    struct Case {
        const char* name;
        QString before;
        QStringList after; // ID|I1|LST|Q of all rows
    };
    // The array 1, 2, 3 is written with LST = 1 as criterion and I1 as sort key. In the first case
    // the rows with I1 0, 1 and 2 take the values and those with 3 and 4 are deleted, whatever
    // their insert order. In the third no row has both ID 5 and LST 1, so three are added.
    const Case cases[] = {
        {"5 rows shrink to 3, the first in sort order keep their place",
         "(5,4,1,0),(5,0,1,0),(5,3,1,0),(5,1,1,0),(5,2,1,0)",
         {"5|0|1|1", "5|1|1|2", "5|2|1|3"}},
        {"1 row grows to 3; added rows carry id and LST, not the sort-only I1",
         "(5,0,1,0)",
         {"5|NULL|1|2", "5|NULL|1|3", "5|0|1|1"}},
        {"other ids and other criterion values stay",
         "(6,0,1,9),(5,0,2,9)",
         {"5|NULL|1|1", "5|NULL|1|2", "5|NULL|1|3", "5|0|2|9", "6|0|1|9"}},
    };
    for (const Case& c : cases) {
        stages(c.before);
        clsDATEN data;
        data.setETABELLE("A2");
        EXPECT_TRUE(data.DVTSF("Q", {1, 2, 3}, "LST", 1, "I1")) << c.name;
        EXPECT_EQ(rows("SELECT [ID],[I1],[LST],[Q] FROM [A2] ORDER BY [ID],[I1],[LST],[Q]"), c.after) << c.name;
    }
}

TEST_F(ArrayTransfer, EveryArrayWriterStoresItsElementType)
{
    clsDATEN data;
    data.setETABELLE("A2");
    EXPECT_TRUE(data.DVTIF("I1", {0, 1, 2}));
    // This write finds three rows and fills Q in them: 1,5 is read with a decimal comma and the
    // empty text becomes Null.
    EXPECT_TRUE(data.DVTTF("Q", {"1,5", "", "3"}));
    EXPECT_EQ(rows("SELECT [I1],[Q] FROM [A2] ORDER BY [I1]"), (QStringList{"0|1,5", "1|NULL", "2|3"}));

    data.setETABELLE("A1");
    EXPECT_TRUE(data.DVTBF("BONEU", {true, false}));
    const QStringList viaBoolean = rows("SELECT [BONEU] FROM [A1]");
    // The same two flags go through DVTVF over the rows DVTBF left, so both writers must store the
    // same column values.
    EXPECT_TRUE(data.DVTVF("BONEU", {true, false}));
    EXPECT_EQ(rows("SELECT [BONEU] FROM [A1]"), viaBoolean);
    EXPECT_EQ(viaBoolean, (QStringList{"Wahr", "Falsch"}));
}

TEST_F(ArrayTransfer, AFailedArrayWriteKeepsTheRowsStoredBeforeIt)
{
    stages("(5,0,0,10),(5,1,0,11),(5,2,0,12),(5,3,0,13)");
    clsDATEN data;
    data.setETABELLE("A2");
    expectBox("Werte können nicht in Spalte Q der Tabelle A2 gespeichert werden!", "Datenfehler", Buttons::OKOnly);
    // Element 0 turns 10 into 1, then abc is refused as a value for Q. The write ends there,
    // before the fourth row could be deleted as surplus.
    EXPECT_FALSE(data.DVTTF("Q", {"1", "abc", "3"}, "I1"));
    EXPECT_EQ(rows("SELECT [Q] FROM [A2] ORDER BY [I1]"), (QStringList{"1", "11", "12", "13"}))
        << "the failing row and the later ones keep their values, no surplus row is deleted";
}

TEST_F(ArrayTransfer, AWriteInsideACallersTransactionStandsOrFallsWithIt)
{
    stages("(5,0,0,10)");
    clsDATEN data;
    data.setETABELLE("A2");
    {
        // Leaving this block without commit rolls back, and with it go the successful first write
        // and the row the second had changed before abc failed.
        platform::Transaction all(ws.cnnX());
        EXPECT_TRUE(data.DVTSF("Q", {1, 2, 3}, "I1"));
        expectBox("Werte können nicht in Spalte Q der Tabelle A2 gespeichert werden!", "Datenfehler", Buttons::OKOnly);
        EXPECT_FALSE(data.DVTTF("Q", {"4", "abc"}, "I1"));
    }
    EXPECT_EQ(rows("SELECT [I1],[Q] FROM [A2]"), QStringList{"0|10"}) << "the caller rolled back both writes";

    platform::Transaction all(ws.cnnX());
    EXPECT_TRUE(data.DVTSF("Q", {1, 2}, "I1"));
    all.commit();
    EXPECT_EQ(rows("SELECT [Q] FROM [A2] ORDER BY [Q]"), (QStringList{"1", "2"}));
}

TEST_F(ArrayTransfer, ArrayWriteBeyondTheSixteenBitCounterFails)
{
    clsDATEN data;
    data.setETABELLE("A2");
    // 32767 is the highest number a signed 16-bit counter can hold. With 32767 elements the
    // indexes end at 32766 and the write succeeds. With 32768 the last element is still stored and
    // stepping past it fails, hence 32768 rows and none left at 1.
    EXPECT_TRUE(data.DVTIF("I1", std::vector<int16_t>(32767, 1)));
    expectBox("Werte können nicht in Spalte I1 der Tabelle A2 gespeichert werden!", "Datenfehler", Buttons::OKOnly);
    EXPECT_FALSE(data.DVTIF("I1", std::vector<int16_t>(32768, 2))) << "the upper bound 32767 overflows the counter";
    EXPECT_EQ(rows("SELECT COUNT(*),MIN([I1]) FROM [A2]"), QStringList{"32768|2"})
        << "the rows written before the overflow stay";
}

TEST_F(ArrayTransfer, ArrayReadFillsElementsByRowAndReportsRowsBeyondTheArray)
{
    stages("(5,0,0,10),(5,1,0,11),(5,2,0,12),(5,3,0,13),(5,4,0,14)");
    const QString beyond = readFailure("Q", "A2", 9, "Index außerhalb des gültigen Bereichs");
    {
        clsDATEN data;
        data.setETABELLE("A2");
        std::vector<float> q(3, -1);
        // Five rows meet three elements, so the rows for indexes 3 and 4 raise one box each. OK
        // skips the row and the read still returns true.
        expectBox(beyond, "Datenfehler", Buttons::OKCancel);
        expectBox(beyond, "Datenfehler", Buttons::OKCancel);
        EXPECT_TRUE(data.DTVSF("Q", q, "I1"));
        EXPECT_EQ(q, (std::vector<float>{10, 11, 12}));
    }
    {
        clsDATEN data;
        data.setETABELLE("A2");
        std::vector<float> q(3, -1);
        // Cancel at the first surplus row ends the read, so there is a single box and the result
        // is false.
        expectBox(beyond, "Datenfehler", Buttons::OKCancel, Answer::Cancel);
        EXPECT_FALSE(data.DTVSF("Q", q, "I1"));
        EXPECT_EQ(q, (std::vector<float>{10, 11, 12}));
    }
}

TEST_F(ArrayTransfer, ArrayReadLeavesElementsOfNullRowsAndWithoutRows)
{
    stages("(5,0,0,10),(5,1,0,NULL),(5,2,0,12)");
    clsDATEN data;
    data.setETABELLE("A2");
    std::vector<float> q(4, -1);
    EXPECT_TRUE(data.DTVSF("Q", q, "I1"));
    // Element 1 keeps -1 because its row holds Null, element 3 because there is no fourth row.
    EXPECT_EQ(q, (std::vector<float>{10, -1, 12, -1}));

    data.setESPIDW(99);
    std::vector<float> untouched(2, 7);
    EXPECT_TRUE(data.DTVSF("Q", untouched, "I1"));
    EXPECT_EQ(untouched, (std::vector<float>{7, 7}));
}

TEST_F(ArrayTransfer, EveryArrayReaderConvertsToItsElementType)
{
    stages("(5,0,0,0),(5,1,1,2.5)");
    clsDATEN data;
    data.setETABELLE("A2");
    std::vector<QString> texts(2);
    std::vector<int16_t> integers(2);
    std::vector<bool> flags(2);
    std::vector<Value> values(2);
    EXPECT_TRUE(data.DTVTF("Q", texts, "I1"));
    EXPECT_TRUE(data.DTVIF("Q", integers, "I1"));
    EXPECT_TRUE(data.DTVBF("Q", flags, "I1"));
    EXPECT_TRUE(data.DTVVF("Q", values, "I1"));
    // The stored 2.5 arrives as the text 2,5 with a decimal comma, as the integer 2 and as a true
    // flag.
    EXPECT_EQ(texts, (std::vector<QString>{"0", "2,5"}));
    EXPECT_EQ(integers, (std::vector<int16_t>{0, 2}));
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(values, (std::vector<Value>{Value::fromSingle(0), Value::fromSingle(2.5f)}));

    exec("INSERT INTO [E2] ([ID],[I1],[DATUM]) VALUES (5,0,'2003-03-12')");
    data.setETABELLE("E2");
    std::vector<Value::DateTime> dates(1);
    EXPECT_TRUE(data.DTVAF("DATUM", dates));
    EXPECT_EQ(dates[0], platform::makeDateTime(2003, 3, 12));
}

TEST_F(ArrayTransfer, ArrayReadOfAQueryThatCannotOpenReportsEveryStepUntilCancel)
{
    clsDATEN data;
    data.setETABELLE("A2");
    std::vector<float> q(2, -1);
    // Eight boxes in all: one for the rejected query, six for later steps answered OK, and one
    // answered Cancel that ends the read.
    expectBox(readFailure("NOSUCH", "A2", platform::err::SqlRejected, "no such column: NOSUCH"), "Datenfehler",
              Buttons::OKCancel);
    const QString closed =
        readFailure("NOSUCH", "A2", platform::err::ObjectNotSet, platform::errorText(platform::err::ObjectNotSet));
    for (int box = 0; box < 6; ++box) // the row test, the first row, then row after row
        expectBox(closed, "Datenfehler", Buttons::OKCancel);
    expectBox(closed, "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    EXPECT_FALSE(data.DTVSF("NOSUCH", q));
    EXPECT_EQ(q, (std::vector<float>{-1, -1}));
}

TEST_F(ArrayTransfer, CollectionReadReplacesTheCollectionOnlyWhenRowsMatch)
{
    stages("(5,0,0,10),(5,1,0,NULL),(5,2,0,12)");
    clsDATEN data;
    data.setETABELLE("A2");
    std::optional<std::vector<Value>> collection;
    // No row belongs to ID 99, so the call succeeds and leaves the optional as it was, first unset
    // and then with its one old value.
    data.setESPIDW(99);
    EXPECT_TRUE(data.DTVCOL("Q", collection, "I1"));
    EXPECT_FALSE(collection.has_value());
    collection = std::vector<Value>{Value::fromInt16(1)};
    EXPECT_TRUE(data.DTVCOL("Q", collection, "I1"));
    EXPECT_EQ(collection->size(), 1u);

    data.setESPIDW(5);
    EXPECT_TRUE(data.DTVCOL("Q", collection, "I1"));
    // The row with Null adds no element, and the old single value is gone: found rows replace the
    // collection and do not extend it.
    EXPECT_EQ(*collection, (std::vector<Value>{Value::fromSingle(10), Value::fromSingle(12)}));

    EXPECT_FALSE(data.DTVCOL("NOSUCH", collection)) << "fails silently";
    EXPECT_EQ(collection->size(), 2u);
}
