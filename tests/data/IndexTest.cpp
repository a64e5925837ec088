/*
 * Checks how INDEX, INDEXL and INDEXV of clsDATEN report the lowest value, highest value and row
 * count of a column. Rows go into the tables first, because a new clsDATEN takes its id from the
 * active E1 record when it is built; table, id and extra keys are then changed through setters
 * before the call. Results come back through reference arguments, which several tests preload with
 * -1 or an old value to tell an assignment from an untouched variable. Expected message boxes are
 * announced before the call that raises them.
 */
#include "DataFixture.h"

using platform::Answer;
using platform::Buttons;
using platform::Value;

namespace {

class Index : public DataFixture {
protected:
    void SetUp() override
    {
        // This active record makes 5 the current id of a clsDATEN built later, so the queries run
        // under ID 5 without a setter call.
        exec("INSERT INTO [E1] ([ID],[AKT]) VALUES (5,1)");
        // Inserting 11 down to 0 puts the lowest value last, so plain insertion order would give
        // low 11 and high 0. The row with ID 6 and I1 40 would raise the highest value if the id
        // condition were lost.
        for (int i = 11; i >= 0; --i)
            exec(QString("INSERT INTO [E2] ([ID],[I1]) VALUES (5,%1)").arg(i));
        exec("INSERT INTO [E2] ([ID],[I1]) VALUES (6,40)");
        exec("INSERT INTO [A2] ([ID],[I1],[LST]) VALUES (5,0,0),(5,1,1),(5,2,1),(5,3,2)");
    }
};

} // namespace

TEST_F(Index, GivesLowestHighestAndCountUnderTheKey)
{
    clsDATEN data;
    data.setETABELLE("E2");
    int16_t low = -1, high = -1, count = -1;
    data.INDEX(low, high, count, "I1");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(0), int16_t(11), int16_t(12)));

    data.setETABELLE("A2");
    // The last named column is the index and the pair before it a condition: LST=1 leaves the rows
    // with I1 1 and 2, hence the count of 2.
    data.INDEX(low, high, count, "LST", 1, "I1");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(1), int16_t(2), int16_t(2)));

    data.setESPIDW(77);
    data.INDEX(low, high, count, "I1");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(0), int16_t(0), int16_t(0)));
}

TEST_F(Index, WithoutIdColumnIndexlReadsTheWholeTable)
{
    exec("INSERT INTO [E1] ([ID]) VALUES (70000),(12)");
    clsDATEN data;
    // An empty id column drops the id condition, so 5, 12 and 70000 are counted. 70000 exceeds the
    // 16-bit maximum of 32767 and needs INDEXL.
    data.setESPID("");
    int32_t low = -1, high = -1, count = -1;
    data.INDEXL(low, high, count, "ID");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(5, 70000, 3));
}

TEST_F(Index, IndexvGivesTheValuesUnconverted)
{
    clsDATEN data;
    data.setETABELLE("E2");
    Value low, high;
    int16_t count = -1;
    data.INDEXV(low, high, count, "I1");
    EXPECT_EQ(low, Value::fromInt16(0));
    EXPECT_EQ(high, Value::fromInt16(11));
    EXPECT_EQ(count, 12);
    data.setESPIDW(77);
    data.INDEXV(low, high, count, "I1");
    EXPECT_EQ(low, Value::fromInt16(0));
    EXPECT_EQ(count, 0);
}

TEST_F(Index, FailuresShowTheRuntimeErrorBoxTitledByMember)
{
    exec("UPDATE [E2] SET [I1]=NULL WHERE [I1]=0");
    // Null sorts first: the lowest value cannot be converted and keeps its old value.
    clsDATEN data;
    data.setETABELLE("E2");
    int16_t low = -1, high = -1, count = -1;
    expectBox(vbError(platform::err::InvalidUseOfNull), "Index", Buttons::OKCancel);
    data.INDEX(low, high, count, "I1");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(-1), int16_t(11), int16_t(12)));

    int32_t lowL = -1, highL = -1, countL = -1;
    expectBox(vbError(platform::err::InvalidUseOfNull), "Datenfehler", Buttons::OKCancel, Answer::Cancel);
    // Cancel at the failed low value leaves before high and count are assigned, whereas INDEX
    // above went on and filled both.
    data.INDEXL(lowL, highL, countL, "I1");
    EXPECT_EQ(std::tuple(lowL, highL, countL), std::tuple(-1, -1, -1)) << "Cancel leaves at once";

    Value lowV = Value::fromText("old"), highV;
    expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "no such column: NOSUCH"), "Index",
              Buttons::OKCancel, Answer::Cancel);
    data.INDEXV(lowV, highV, count, "NOSUCH");
    EXPECT_EQ(lowV, Value::fromText("old"));
}

TEST_F(Index, AQueryTheEngineRefusesIsReportedForEachStep)
{
    clsDATEN data;
    data.setETABELLE("E2");
    int16_t low = -1, high = -1, count = -1;
    const QString refused =
        platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "no such column: NOSUCH");
    // The open fails; the row test fails and is taken as "no rows"; the zeros are set; closing
    // the set that never opened fails too.
    expectBox(refused, "Index", Buttons::OKCancel);
    expectBox(vbError(platform::err::ObjectNotSet), "Index", Buttons::OKCancel);
    expectBox(closedError("VB-Error: "), "Index", Buttons::OKCancel);
    data.INDEX(low, high, count, "NOSUCH");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(0), int16_t(0), int16_t(0)));

    // A criterion column needs its value: the text is refused.
    expectBox(platform::ErrorTrap::boxText("VB-Error: ", platform::err::SqlRejected, "near \"AND\": syntax error"),
              "Index", Buttons::OKCancel, Answer::Cancel);
    // The empty value leaves LST with an operator but no placeholder, so the AND before the id
    // condition follows it directly.
    data.INDEX(low, high, count, "LST", {}, "I1");
}

TEST_F(Index, ExtraKeysApplyOnlyWhenTheFirstIsNamed)
{
    exec("INSERT INTO [A1] ([ID],[EV1],[KS1]) VALUES (5,1,10),(5,2,20),(5,3,20)");
    clsDATEN data;
    data.setETABELLE("A1");
    data.setESPK2("KS1");
    data.setESPK2W("20");
    int16_t low, high, count;
    data.INDEX(low, high, count, "EV1");
    EXPECT_EQ(count, 3) << "ESPK2 without ESPK1 is ignored";
    data.setESPK1("KS1");
    data.setESPK1W("20");
    data.setESPK2("");
    data.INDEX(low, high, count, "EV1");
    EXPECT_EQ(std::tuple(low, high, count), std::tuple(int16_t(2), int16_t(3), int16_t(2)));
}
