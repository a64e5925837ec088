/*
 * Feeds hand-made records to pages::resultsTable and checks the header, body and footer cells it
 * returns. All three are addressed by column first: column 0 holds the labels and record names,
 * columns 1 to 5 the result values, so values[i] of a record shows up in column i + 1. The second
 * index picks the header line, the record in input order, or the statistic: mean, standard
 * deviation, coefficient of variation. The tests pin down when a cell is a number and when a dash,
 * and how one dash in a column turns its three statistics into dashes.
 */
#include "pages/multiple/ResultsTable.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Value;

// A record's results; nullopt stands for a value the record does not have.
pages::RecordResults record(const char* ken, std::array<std::optional<float>, 5> values)
{
    // Braces with fewer than five values leave the rest as nullopt, so {} makes a record with no
    // results at all. Such entries become a default Value; a test that wants an explicit null sets
    // it afterwards.
    pages::RecordResults r;
    r.KEN = QString::fromUtf8(ken);
    for (std::size_t i = 0; i < values.size(); ++i)
        r.values[i] = values[i] ? Value::fromSingle(*values[i]) : Value();
    return r;
}

// The kind is compared first, so a numeric cell fails here without being converted to text.
bool isDash(const Value& v) { return v.kind() == Value::Kind::Text && platform::toText(v) == QStringLiteral("-"); }

// The footer's three statistics of result column c (1 = EV1 … 5 = EV21).
std::vector<Value> statistics(const pages::ResultsTableCells& cells, std::size_t c) { return cells.footer.at(c); }

TEST(ResultsTable, HeaderLabelsAndOneBodyRowPerRecord)
{
    const pages::ResultsTableCells cells =
        pages::resultsTable({record("LP 1", {40, 40, 100, 100, 2.5f}), record("LP 2", {50, 50, 120, 120, 2.4f})});
    // ASSERT ends the test on a wrong column count, before the indexing below could run past the
    // end.
    ASSERT_EQ(cells.header.size(), 6u);
    EXPECT_EQ(platform::toText(cells.header[0][0]), QStringLiteral("Datensatz"));
    EXPECT_EQ(platform::toText(cells.header[1][0]), QStringLiteral("E{t,2}V1"));
    EXPECT_EQ(platform::toText(cells.header[2][1]), QStringLiteral("[MN/m³]"));
    EXPECT_EQ(platform::toText(cells.header[5][0]), QStringLiteral("E{t,2}V2/E{t,2}V1"));
    EXPECT_EQ(platform::toText(cells.header[5][1]), QStringLiteral("[-]"));
    ASSERT_EQ(cells.body.size(), 6u);
    EXPECT_EQ(platform::toText(cells.body[0][1]), QStringLiteral("LP 2"));
    // Column 3 is values[2] and row 1 the second record, hence 120.
    EXPECT_EQ(platform::toSingle(cells.body[3][1]), 120);
    EXPECT_EQ(platform::toText(cells.footer[0][0]), QStringLiteral("Mittelwert"));
    EXPECT_EQ(platform::toText(cells.footer[0][1]), QStringLiteral("Stand.abw."));
    EXPECT_EQ(platform::toText(cells.footer[0][2]), QStringLiteral("Var.koeff."));
}

TEST(ResultsTable, StatisticsByHand)
{
    // EV1 40, 50, 60: mean 50, squares about it 100 + 0 + 100, sd sqrt(200 / 2) = 10, cv 0.2.
    const pages::ResultsTableCells cells = pages::resultsTable(
        {record("LP 1", {40, 1, 100, 1, 2}), record("LP 2", {50, 2, 110, 2, 2}), record("LP 3", {60, 3, 120, 3, 2})});
    const std::vector<Value> ev1 = statistics(cells, 1);
    EXPECT_FLOAT_EQ(platform::toSingle(ev1[0]), 50);
    EXPECT_FLOAT_EQ(platform::toSingle(ev1[1]), 10);
    EXPECT_FLOAT_EQ(platform::toSingle(ev1[2]), 0.2f);
    // EV2 100, 110, 120 of the reloading columns.
    const std::vector<Value> ev2 = statistics(cells, 3);
    EXPECT_FLOAT_EQ(platform::toSingle(ev2[0]), 110);
    EXPECT_FLOAT_EQ(platform::toSingle(ev2[1]), 10);
    // 10 / 110: the coefficient is a fraction of the mean, not a percentage.
    EXPECT_NEAR(platform::toSingle(ev2[2]), 0.0909091, 1e-6);
    // Equal ratios: no spread.
    EXPECT_EQ(platform::toSingle(statistics(cells, 5)[1]), 0);
}

// Statistics over fewer records than the table lists would pass for those of all of them.
TEST(ResultsTable, AMissingValueShowsADashAndMakesItsColumnsStatisticsDashes)
{
    pages::RecordResults nulled = record("LP 2", {50, 2, 110, 2, 2});
    // values[1] belongs to column 2, since column 0 is taken by the record names.
    nulled.values[1] = Value::null();
    const pages::ResultsTableCells oneNull = pages::resultsTable({record("LP 1", {40, 1, 100, 1, 2}), nulled});
    EXPECT_TRUE(isDash(oneNull.body[2][1]));
    for (const Value& statistic : statistics(oneNull, 2))
        EXPECT_TRUE(isDash(statistic));
    // The gap stays within its column: EV1 still averages (40 + 50) / 2 = 45.
    EXPECT_FLOAT_EQ(platform::toSingle(statistics(oneNull, 1)[0]), 45);

    const pages::ResultsTableCells withoutResults =
        pages::resultsTable({record("LP 1", {40, 1, 100, 1, 2}), record("LP 5", {})});
    // LP 1 has a value in each column, yet the gaps of LP 5 rule out the statistics of all five.
    for (std::size_t column = 1; column <= 5; ++column) {
        EXPECT_TRUE(isDash(withoutResults.body[column][1])) << column;
        for (const Value& statistic : statistics(withoutResults, column))
            EXPECT_TRUE(isDash(statistic)) << column;
    }
}

TEST(ResultsTable, StoredZeroMeansNotEvaluatedInTheReloadingColumnsOnly)
{
    // EV1 0 and 10 count: mean 5, sd sqrt(50) = 7.0710678, cv 1.4142135.
    const pages::ResultsTableCells cells =
        pages::resultsTable({record("LP 1", {0, 10, 0, 0, 0}), record("LP 2", {10, 20, 110, 111, 2.5f})});
    EXPECT_EQ(platform::toSingle(cells.body[1][0]), 0);
    EXPECT_FLOAT_EQ(platform::toSingle(statistics(cells, 1)[0]), 5);
    EXPECT_NEAR(platform::toSingle(statistics(cells, 1)[1]), 7.0710678, 1e-5);
    EXPECT_NEAR(platform::toSingle(statistics(cells, 1)[2]), 1.4142135, 1e-5);
    const std::array<float, 3> reloading{110, 111, 2.5f};
    // The zeros of LP 1 show as dashes here and take the statistics with them, while the values of
    // LP 2 stay visible.
    for (std::size_t column = 3; column <= 5; ++column) {
        EXPECT_TRUE(isDash(cells.body[column][0])) << column;
        EXPECT_EQ(platform::toSingle(cells.body[column][1]), reloading[column - 3]) << column;
        for (const Value& statistic : statistics(cells, column))
            EXPECT_TRUE(isDash(statistic)) << column;
    }
}

TEST(ResultsTable, StatisticsThatCannotBeFormedShowADash)
{
    // A mean of 0 has no coefficient of variation; a column of missing values has no statistics.
    const pages::ResultsTableCells cells =
        pages::resultsTable({record("A", {-1, std::nullopt, 1, 1, 1}), record("B", {1, std::nullopt, 1, 1, 1})});
    const std::vector<Value> ev1 = statistics(cells, 1);
    EXPECT_EQ(platform::toSingle(ev1[0]), 0);
    // The squares about the mean of 0 are 1 + 1, divided by n - 1 = 1, which gives the root of 2.
    // The spread exists although the coefficient, a division by the mean, does not.
    EXPECT_NEAR(platform::toSingle(ev1[1]), 1.4142135, 1e-5);
    EXPECT_TRUE(isDash(ev1[2]));
    for (const Value& statistic : statistics(cells, 2))
        EXPECT_TRUE(isDash(statistic));
}

TEST(ResultsTable, SingleRecordHasItsValueAsMeanAndNoSpread)
{
    const pages::ResultsTableCells cells = pages::resultsTable({record("LP 1", {45.26f, 1, 1, 1, 1})});
    const std::vector<Value> ev1 = statistics(cells, 1);
    // Compared exactly: the mean of one value must be that value again in single precision.
    EXPECT_EQ(platform::toSingle(ev1[0]), 45.26f);
    // With one record n - 1 is 0, so the usual division cannot give the spread; the table shows 0,
    // not a dash.
    EXPECT_EQ(platform::toSingle(ev1[1]), 0);
    EXPECT_EQ(platform::toSingle(ev1[2]), 0);
}

} // namespace
