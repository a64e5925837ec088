/*
 * Checks wholeRow of clsDATEN, which reads one row of a table at once and hands it back as a
 * RowValues that is searched by column name. The parameterized suite fills A2, reads the row for
 * ID 5 under a criterion and an optional sort column, and compares the listed columns. Two further
 * tests cover the name lookup and a failed read.
 */
#include "DataFixture.h"

#include "support/CaseName.h"
#include "support/ErrorNumber.h"

using platform::Value;

namespace {

struct WholeRowCase {
    const char* name;
    QStringList rows; // of A2: (ID, I1, LST, Q)
    QString SPI1;
    data::CriterionValue SPI1W;
    QString SPI2;
    std::vector<std::pair<QString, Value>> expected; // by column
};

// googletest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const WholeRowCase& c, std::ostream* out) { *out << c.name; }

// The parameterized tests and the plain ones need separate fixtures, as googletest does not let
// TEST_P and TEST_F share a suite.
class WholeRow : public DataFixture, public ::testing::WithParamInterface<WholeRowCase> { };
class WholeRowRead : public DataFixture { };

Value single(float value) { return Value::fromSingle(value); }

// In the sorting case all three rows match LST = 0. Ordered by Q they come as 0.5, 10, 20, so the
// row with I1 2 is expected although it was inserted second.
const WholeRowCase cases[] = {
    {"the record's row under the criterion",
     {"(5,0,0,7)", "(5,1,0,2.5)", "(6,1,0,9)"},
     "I1",
     int16_t(1),
     {},
     {{"ID", Value::fromInt32(5)}, {"I1", Value::fromInt16(1)}, {"LST", single(0)}, {"Q", single(2.5f)}}},
    {"Null reads as Empty",
     {"(5,1,NULL,NULL)"},
     "I1",
     int16_t(1),
     {},
     {{"I1", Value::fromInt16(1)}, {"LST", Value()}, {"Q", Value()}, {"KM", Value()}}},
    {"no row gives every column as Empty",
     {"(6,1,0,9)"},
     "I1",
     int16_t(1),
     {},
     {{"ID", Value()},
      {"I1", Value()},
      {"LST", Value()},
      {"NRBE", Value()},
      {"Q", Value()},
      {"S", Value()},
      {"KM", Value()}}},
    {"the first row in the order of a sorting criterion",
     {"(5,1,0,20)", "(5,2,0,0.5)", "(5,3,0,10)"},
     "LST",
     0,
     "Q",
     {{"I1", Value::fromInt16(2)}, {"Q", single(0.5f)}}},
};

} // namespace

TEST_P(WholeRow, GivesEachColumnAsTheSingleReadersTakeIt)
{
    const WholeRowCase& c = GetParam();
    for (const QString& row : c.rows)
        exec("INSERT INTO [A2] ([ID],[I1],[LST],[Q]) VALUES " + row);
    clsDATEN data(5);
    data.setETABELLE("A2");
    const data::RowValues row = data.wholeRow(c.SPI1, c.SPI1W, c.SPI2);
    for (const auto& [column, value] : c.expected) {
        const Value* read = row.find(column);
        // Stops the test on a null pointer, since the next line dereferences it. A column holding
        // NULL is found and has an Empty value; a null pointer means that the row has no such
        // column.
        ASSERT_NE(read, nullptr) << column.toStdString();
        EXPECT_EQ(*read, value) << column.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRow, ::testing::ValuesIn(cases), CaseName());

TEST_F(WholeRowRead, AWholeRowFindsAColumnWhateverTheCaseOfItsName)
{
    exec("INSERT INTO [A2] ([ID],[I1],[Q]) VALUES (5,1,2.5)");
    clsDATEN data(5);
    data.setETABELLE("A2");
    const data::RowValues row = data.wholeRow("I1", int16_t(1));
    for (const QString name : {"Q", "q"}) {
        const Value* read = row.find(name);
        ASSERT_NE(read, nullptr) << name.toStdString();
        EXPECT_EQ(*read, Value::fromSingle(2.5f)) << name.toStdString();
    }
    EXPECT_EQ(row.find("NOSUCH"), nullptr);
}

// The caller decides what a failed read means, so the data layer shows no box for it.
TEST_F(WholeRowRead, AWholeRowThatCannotBeReadReachesTheCallerWithoutABox)
{
    clsDATEN data(5);
    data.setETABELLE("NOSUCH");
    // Any error number will do; the test fixes that the failure reaches the caller, not which
    // error it is.
    EXPECT_NE(errorNumberOf([&] { data.wholeRow("I1", int16_t(1)); }), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}
