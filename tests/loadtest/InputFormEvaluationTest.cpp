#include "InputFormFixture.h"

#include "loadtest/ReadingsGridLayout.h"
#include "loadtest/clsBERECHNEN.h"
#include "platform/Connection.h"
#include "support/CaseName.h"
#include "support/StoredRecord.h"
#include "support/TestRecords.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace loadtest::readingColumn;

void expectNear(const std::optional<double>& stored, double expected, const char* column)
{
    ASSERT_TRUE(stored) << column << " not written";
    EXPECT_NEAR(*stored, expected, 1e-4 * expected) << column;
}

class InputFormEvaluation : public InputFormFixture {
protected:
    // One gauge on a lever arm of 1.5 with 100 units per mm: a settlement is (S1 − 1000) · 0.015
    // mm. Each stage is read half a minute and a minute and a half after the stage before ended.
    // Stage ends: 0.01 → 0, 0.08 → 0.45, 0.16 → 1.05 (first loading), 0.08 → 0.90, 0.01 → 0.60
    // (unloading), 0.08 → 0.75, 0.16 → 0.96 (reloading). The typing ends on the final gauge cell.
    void typeTestWorkedOutByHand(const QString& date = "12.03.03")
    {
        typeIdentifier("HAND");
        chooseGauges(1);
        typeInto(form->txtA1A2(), "1.5");
        typeInto(form->txtQEV11(), "0.08");
        typeInto(form->txtQEV12(), "0.16");
        typeInto(form->txtQEV21(), "0.08");
        typeInto(form->txtQEV22(), "0.16");
        typeReadings({{date, "10:00:00", "0.01", {"1000"}},
                      {"", "10:00:30", "", {"1000"}},
                      {"", "10:01:30", "", {"1000"}},
                      {"", "10:02:00", "0.08", {"1010"}},
                      {"", "10:03:00", "", {"1030"}},
                      {"", "10:03:30", "0.16", {"1050"}},
                      {"", "10:04:30", "", {"1070"}},
                      {"", "10:05:00", "0.08", {"1060"}},
                      {"", "10:06:00", "", {"1060"}},
                      {"", "10:06:30", "0.01", {"1040"}},
                      {"", "10:07:30", "", {"1040"}},
                      {"", "10:08:00", "0.08", {"1050"}},
                      {"", "10:09:00", "", {"1050"}},
                      {"", "10:09:30", "0.16", {"1064"}},
                      {"", "10:10:30", "", {"1064"}}});
    }

    // By hand, with d = 300 mm:
    //   Ev1 = 0.75 · 300 · 0.08 / (1.05 − 0.45) = 30 MN/m²,  ks1 = 0.08 / 0.60 · 1000 = 133.33 MN/m³
    //   Ev2 = 0.75 · 300 · 0.08 / (0.96 − 0.75) = 85.714,    ks2 = 0.08 / 0.21 · 1000 = 380.95
    //   Ev2/Ev1 = 2.8571
    // Creep of stages 1 and 2: halfway between their two readings, less the first: 0.15 mm each.
    // The same test as stored with its clock times and elapsed times, without a date.
    static TestRecord storedTestWorkedOutByHand()
    {
        TestRecord record{.ken = "HAND", .oneGauge = true, .a1a2 = 1.5f};
        record.qev11 = record.qev21 = 0.08f;
        record.qev12 = record.qev22 = 0.16f;
        const struct {
            const char* time;
            float load;
            float minutes;
            float gauge;
        } readings[] = {
            {"10:00:00", 0.01f, 0, 1000},    {"10:00:30", 0.01f, 0.5f, 1000}, {"10:01:30", 0.01f, 1.5f, 1000},
            {"10:02:00", 0.08f, 0.5f, 1010}, {"10:03:00", 0.08f, 1.5f, 1030}, {"10:03:30", 0.16f, 0.5f, 1050},
            {"10:04:30", 0.16f, 1.5f, 1070}, {"10:05:00", 0.08f, 0.5f, 1060}, {"10:06:00", 0.08f, 1.5f, 1060},
            {"10:06:30", 0.01f, 0.5f, 1040}, {"10:07:30", 0.01f, 1.5f, 1040}, {"10:08:00", 0.08f, 0.5f, 1050},
            {"10:09:00", 0.08f, 1.5f, 1050}, {"10:09:30", 0.16f, 0.5f, 1064}, {"10:10:30", 0.16f, 1.5f, 1064}};
        for (const auto& reading : readings) {
            record.readings.emplace_back(reading.load, reading.minutes, reading.gauge);
            record.readings.back().uhrzeit = reading.time;
        }
        return record;
    }

    // Inserts an empty row above the zero reading, as the operator does with the insert button,
    // and clicks the grid, which completes and refreshes the readings.
    void insertEmptyRowAboveTheZeroReading()
    {
        goToCell(1, Gauge1);
        QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cellInViewport(2, Number).center());
    }

    void expectResultsWorkedOutByHand(int32_t id = 1)
    {
        const std::optional<StoredResults> results = storedResults(ws.cnnX(), id);
        ASSERT_TRUE(results);
        expectNear(results->EV1, 30, "EV1");
        expectNear(results->KS1, 133.333, "KS1");
        expectNear(results->EV2, 85.7143, "EV2");
        expectNear(results->KS2, 380.952, "KS2");
        expectNear(results->EV21, 2.85714, "EV21");

        const std::vector<StoredStage> expected{{0, 0, 0, 0.01, 0.00, 0.00}, {1, 1, 0, 0.08, 0.45, 0.15},
                                                {2, 2, 0, 0.16, 1.05, 0.15}, {3, 3, 1, 0.08, 0.90, 0.00},
                                                {4, 4, 1, 0.01, 0.60, 0.00}, {5, 5, 2, 0.08, 0.75, 0.00},
                                                {6, 6, 2, 0.16, 0.96, 0.00}};
        const std::vector<StoredStage> stages = storedStages(ws.cnnX(), id);
        ASSERT_EQ(stages.size(), expected.size());
        for (std::size_t st = 0; st < stages.size(); ++st) {
            SCOPED_TRACE(st);
            EXPECT_EQ(stages[st].NRBE, expected[st].NRBE);
            EXPECT_NEAR(stages[st].Q, expected[st].Q, 1e-6);
            EXPECT_NEAR(stages[st].S, expected[st].S, 1e-5);
            EXPECT_NEAR(stages[st].KM, expected[st].KM, 1e-5);
        }
    }

    bool evaluate()
    {
        clsBERECHNEN evaluation;
        return evaluation.BERECHNUNG();
    }
};

TEST_F(InputFormEvaluation, ATypedAndStoredTestGivesTheModuliWorkedOutByHand)
{
    typeTestWorkedOutByHand();
    EXPECT_EQ(columnTexts(Elapsed).mid(0, 5), QStringList({"0", "0,50", "1,50", "0,50", "1,50"}));
    ASSERT_TRUE(form->OK(1));
    ASSERT_TRUE(evaluate());
    expectResultsWorkedOutByHand();
}

// A row without a reading above the zero reading is no moment of the test: the elapsed times the
// grid shows, those stored and those shown again when the record is opened are the test's own.
struct RowAboveCase {
    const char* name;
    const char* date; // typed into the zero reading; the completion repeats it below
};

void PrintTo(const RowAboveCase& c, std::ostream* out) { *out << c.name; }

class EmptyRowAboveTheZeroReading : public InputFormEvaluation, public ::testing::WithParamInterface<RowAboveCase> { };

TEST_P(EmptyRowAboveTheZeroReading, LeavesTheElapsedTimesAndTheResults)
{
    typeTestWorkedOutByHand(GetParam().date);
    insertEmptyRowAboveTheZeroReading();
    const QStringList shown = columnTexts(Elapsed);
    EXPECT_EQ(shown.mid(0, 6), QStringList({"", "0", "0,50", "1,50", "0,50", "1,50"}));
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT DET FROM E2 WHERE ID=1 ORDER BY I1 LIMIT 6"),
              QStringList({"NULL", "0", "0,5", "1,5", "0,5", "1,5"}));
    ASSERT_TRUE(evaluate());
    expectResultsWorkedOutByHand();

    loadForm().OEFFNEN(1);
    EXPECT_EQ(columnTexts(Elapsed), shown) << "opened again";
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyRowAboveTheZeroReading,
                         ::testing::Values(RowAboveCase{"clock_times", ""},
                                           RowAboveCase{"dates_and_clock_times", "12.03.03"}),
                         CaseName());

// A stored test opened again, given an empty row above its zero reading and stored under another
// identifier, is the same test: its readings keep their stored elapsed times.
TEST_F(InputFormEvaluation, AStoredTestWithAnEmptyRowAboveItsZeroReadingIsStoredAndEvaluatedAsItWas)
{
    insertTestRecord(ws.cnnX(), storedTestWorkedOutByHand());
    form->OEFFNEN(1);
    typeInto(form->txtKEN(), "HAND2");
    insertEmptyRowAboveTheZeroReading();
    ASSERT_TRUE(form->OK(2));
    // Storing a new identifier leaves it the only active record.
    ws.cnnX().Execute("UPDATE E1 SET AKT=false WHERE ID<>2");

    const QStringList stored = queryRows(ws.cnnX(), "SELECT DET FROM E2 WHERE ID=1 ORDER BY I1");
    EXPECT_EQ(queryRows(ws.cnnX(), "SELECT DET FROM E2 WHERE ID=2 ORDER BY I1"), QStringList("NULL") + stored);
    ASSERT_TRUE(evaluate());
    expectResultsWorkedOutByHand(2);
}

// Rows the operator adds and leaves without a reading; the completion gives them a date, a load
// and an elapsed time all the same.
struct EmptyRowsCase {
    const char* name;
    std::vector<int> insertedBefore; // grid rows the insert button adds an empty row before, in turn
    bool strayEnter;                 // Enter once more on the final gauge cell
};

void PrintTo(const EmptyRowsCase& c, std::ostream* out) { *out << c.name; }

class EmptyReadingRows : public InputFormEvaluation, public ::testing::WithParamInterface<EmptyRowsCase> { };

TEST_P(EmptyReadingRows, AreStoredAndLeaveTheResultsWorkedOutByHand)
{
    const EmptyRowsCase& c = GetParam();
    typeTestWorkedOutByHand();
    if (c.strayEnter)
        pressed(Qt::Key_Return);
    for (const int row : c.insertedBefore) {
        goToCell(row, Gauge1);
        QTest::mouseClick(&form->cmdH(0), Qt::LeftButton);
    }
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cellInViewport(1, Number).center());
    ASSERT_TRUE(form->OK(1));

    const int emptyRows = static_cast<int>(c.insertedBefore.size()) + (c.strayEnter ? 1 : 0);
    EXPECT_EQ(
        queryRows(ws.cnnX(), "SELECT COUNT(*) FROM E2 WHERE ID=1 AND S1 IS NULL AND Q IS NOT NULL AND DET IS NOT NULL"),
        QStringList({QString::number(emptyRows)}))
        << "the rows are stored with their completion and without a reading";
    ASSERT_TRUE(evaluate());
    expectResultsWorkedOutByHand();
}

// The typed readings take grid rows 1 to 15: stage 2 is rows 6 and 7, stage 3 begins in row 8.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyReadingRows,
                         ::testing::Values(EmptyRowsCase{"stray_Enter_after_the_last_reading", {}, true},
                                           EmptyRowsCase{"row_inserted_at_the_end_of_a_stage", {8}, false},
                                           EmptyRowsCase{"rows_inserted_inside_a_stage", {7, 7}, false},
                                           EmptyRowsCase{"inserted_rows_and_a_stray_Enter", {8, 5}, true}),
                         CaseName());

} // namespace
