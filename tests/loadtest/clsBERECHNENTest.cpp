/*
 * Runs the complete evaluation of stored load tests against a database and checks the rows it
 * writes, the boxes it shows and its return value. Tests store a set-up with its readings, may
 * then change the stored rows by SQL, announce the boxes they expect and only then call
 * evaluate(). That order matters, because the evaluation takes its input from the database and
 * gets its box answers from the script. Results are read back from A1, one row per record, and A2,
 * one row per load stage. Tests of stopped runs first plant recognisable earlier results, so that
 * a stray write or delete shows.
 */
#include "loadtest/clsBERECHNEN.h"

#include "platform/Connection.h"
#include "platform/Conversions.h"
#include "platform/Recordset.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/FakeWorkspace.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredRecord.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using loadtest::Reading;
using loadtest::TestSetup;
using platform::Answer;
using platform::Buttons;

// The caption of boxes raised by the evaluation itself. Boxes about a column that cannot be read
// or written carry "Datenfehler" instead.
const QString title = QStringLiteral("Auswerten/Neuberechnen");

// Records every progress value instead of only the last one.
class ProgressRecorder : public FakeWorkspace {
public:
    void setProgressValue(int value) override
    {
        progressSteps.push_back(value);
        // The base class still receives the value, so whatever relies on its own record of the
        // progress keeps working.
        FakeWorkspace::setProgressValue(value);
    }
    std::vector<int> progressSteps;
};

// The load limits 0.08 and 0.16 are the same for both loadings and match loads that occur in
// leverArmReadings, so the moduli can be worked out by hand from the settlements at those stages.
// The 300 comes back in the expected EV1 as 300 · 0.75 · 0.08 / Δs.
TestSetup leverArm()
{
    TestSetup setup;
    setup.D = 300;
    setup.M1 = true;
    setup.A1A2 = 1.5f;
    setup.QEV11 = 0.08f;
    setup.QEV12 = 0.16f;
    setup.QEV21 = 0.08f;
    setup.QEV22 = 0.16f;
    setup.UF = 100;
    return setup;
}

// The ratio of 1.5 stays in the set-up, yet the expected settlements with three gauges are plain
// means without it: a mean of 10 units gives 0.10 mm, not 0.15. A ratio applied by mistake would
// therefore show.
TestSetup threeGauges()
{
    TestSetup setup = leverArm();
    setup.M1 = false;
    setup.UAB = 1000;
    return setup;
}

// One gauge, 100 units per mm, lever ratio 1.5: s = (S1 − 1000) · 0.015 mm.
// Stages 0.01 → 0.08 → 0.16 (first loading), 0.08 → 0.01 (unloading), 0.08 → 0.16 (reloading).
const std::vector<Reading> leverArmReadings{{0.01f, 0, 1000},    {0.01f, 1, 1000},    // stage 0: s 0
                                            {0.08f, 0.5f, 1010}, {0.08f, 1.5f, 1030}, // stage 1: s 0.15 → 0.45
                                            {0.16f, 0.5f, 1050}, {0.16f, 2, 1070},    // stage 2: s 0.75 → 1.05
                                            {0.08f, 1, 1060},    {0.08f, 2, 1060},    // stage 3: 0.90
                                            {0.01f, 1, 1040},    {0.01f, 2, 1040},    // stage 4: 0.60
                                            {0.08f, 1, 1050},    {0.08f, 2, 1050},    // stage 5: 0.75
                                            {0.16f, 1, 1064},    {0.16f, 2, 1064}};   // stage 6: 0.96

// Readings 0 to 5, which are stages 0 to 2. It copies from leverArmReadings and so has to stay
// below it: globals of one source file are initialised in the order of their definition.
const std::vector<Reading> firstLoadingOnly(leverArmReadings.begin(), leverArmReadings.begin() + 6);

// Three gauges, 100 units per mm: s = the mean of the three differences / 100 mm.
const std::vector<Reading> threeGaugeReadings{
    {0.01f, 0, 100, 200, 300},     {0.01f, 1, 100, 200, 300}, // s 0
    {0.08f, 0.5f, 110, 210, 310},  {0.08f, 2, 120, 220, 350}, // mean 10 → 0.10; 30 → 0.30
    {0.16f, 0.5f, 150, 250, 1350},                            // gauge 3 is 1000 units ahead
    {0.16f, 2, 160, 260, 460}};                               // mean 93.33 → 0.9333

// The tolerance grows with the value: an expected 30 may be off by 0.00031, an expected 0 by
// 0.00001. An empty optional is a column left NULL, which is a different outcome from a stored 0.
// The ASSERT leaves only this helper, so the calling test goes on to its other columns.
void expectValue(const std::optional<double>& stored, double expected, const char* column)
{
    ASSERT_TRUE(stored) << column << " not written";
    EXPECT_NEAR(*stored, expected, 1e-5 * (1 + std::abs(expected))) << column;
}

// Names a case of a table combined with the answer given to its box.
struct CaseAndAnswerName {
    // The case type is deduced from the tuple that Combine produces, so one functor names both the
    // overflow cases and the range cases, for example ev1_q1_ok and ev1_q1_cancel.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Case, Answer>>& info) const
    {
        // Anything but OK is named cancel. With a third answer in a table two tests would get the
        // same name, which gtest rejects.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Answer::OK ? "_ok" : "_cancel");
    }
};

class Evaluation : public ::testing::Test {
protected:
    platform::Connection& db() { return workspace.cnnX(); }

    bool evaluate()
    {
        // A new object for each run, so a test that evaluates twice carries nothing over inside
        // the evaluator, only what the database and the workspace hold.
        clsBERECHNEN evaluation;
        return evaluation.BERECHNUNG();
    }

    // The results of an earlier evaluation with more stages than any record here: A1 holds
    // 1 … 6, A2 nine rows whose settlement is their stage index.
    void storeWithEarlierResults(const TestSetup& setup, const std::vector<Reading>& readings)
    {
        // The record has to be stored first: the UPDATE that follows needs its row in A1 and would
        // otherwise change nothing without any error.
        storeRecord(db(), 1, setup, readings);
        db().Execute("UPDATE A1 SET EV1=1, KS1=2, EV2=3, KS2=4, EV21=5, KMAX=6 WHERE ID=1");
        // QString::arg replaces each occurrence of %1, so a single value fills ID-independent
        // columns together: for st = 4 the row becomes (1, 4, 4, 0, 0.5, 4, 0).
        for (int st = 0; st < earlierStageCount; ++st)
            db().Execute(
                QStringLiteral("INSERT INTO A2 (ID, I1, LST, NRBE, Q, S, KM) VALUES (1, %1, %1, 0, 0.5, %1, 0)")
                    .arg(st));
    }

    // A stopped evaluation writes nothing, and removes nothing either.
    void expectEarlierResultsKept()
    {
        // The planted values 1 to 6 and the settlements equal to their index are easy to tell from
        // computed ones. Nine rows exceed the seven stages of the longest record, so a run that
        // removed surplus rows before it stopped is noticed as well.
        const auto results = storedResults(db(), 1);
        ASSERT_TRUE(results);
        EXPECT_EQ(results->EV1, 1);
        EXPECT_EQ(results->KS1, 2);
        EXPECT_EQ(results->EV2, 3);
        EXPECT_EQ(results->KS2, 4);
        EXPECT_EQ(results->EV21, 5);
        EXPECT_EQ(results->KMAX, 6);
        const std::vector<StoredStage> stages = storedStages(db(), 1);
        // Has to be an ASSERT, because the loop below indexes up to the ninth row.
        ASSERT_EQ(stages.size(), static_cast<std::size_t>(earlierStageCount));
        for (int st = 0; st < earlierStageCount; ++st)
            EXPECT_EQ(stages[static_cast<std::size_t>(st)].S, st);
    }

    static constexpr int earlierStageCount = 9;

    // gtest builds a new fixture for each test, so the list of progress values starts out empty.
    ProgressRecorder workspace;
    ScriptedDialogs dialogs;
};

TEST_F(Evaluation, OneGaugeOnALeverArm)
{
    storeRecord(db(), 1, leverArm(), leverArmReadings);
    ASSERT_TRUE(evaluate());

    // Ev1 over 0.08 … 0.16: Δs = 1.05 − 0.45 = 0.60; Ev2: Δs = 0.96 − 0.75 = 0.21.
    const auto results = storedResults(db(), 1);
    ASSERT_TRUE(results);
    // 300 · 0.75 · 0.08 = 18, so EV1 = 18 / 0.60 = 30 and EV2 = 18 / 0.21 ≈ 85.71. KS1 and KS2 are
    // load over settlement times 1000: about 133.33 and 380.95.
    expectValue(results->EV1, 300 * 0.75 * 0.08 / 0.60, "EV1");
    expectValue(results->KS1, 0.08 / 0.60 * 1000, "KS1");
    expectValue(results->EV2, 300 * 0.75 * 0.08 / 0.21, "EV2");
    expectValue(results->KS2, 0.08 / 0.21 * 1000, "KS2");
    // The 18 cancels out, which leaves 0.60 / 0.21 ≈ 2.857.
    expectValue(results->EV21, (18 / 0.21) / (18 / 0.60), "EV21");
    // With one gauge no tilt can be formed. The column still has to be written, as 0 and not as
    // NULL.
    expectValue(results->KMAX, 0, "KMAX");

    // Creep of stage 1: at one minute 30 − 20 · 0.5 / 1 = 20 units = 0.30 mm, less 0.15.
    // Stage 2: 70 − 20 · 1 / 1.5 = 56.67 units = 0.85 mm, less 0.75. Later stages start at
    // one minute: creep 0.
    const std::vector<StoredStage> expected{{0, 0, 0, 0.01, 0.00, 0.00}, {1, 1, 0, 0.08, 0.45, 0.15},
                                            {2, 2, 0, 0.16, 1.05, 0.10}, {3, 3, 1, 0.08, 0.90, 0.00},
                                            {4, 4, 1, 0.01, 0.60, 0.00}, {5, 5, 2, 0.08, 0.75, 0.00},
                                            {6, 6, 2, 0.16, 0.96, 0.00}};
    // The expected rows list I1, LST, NRBE, Q, S and KM in that order. NRBE moves on whenever the
    // direction of loading turns: 0 for stages 0 to 2, 1 for 3 and 4, 2 for 5 and 6.
    const std::vector<StoredStage> stages = storedStages(db(), 1);
    ASSERT_EQ(stages.size(), expected.size());
    for (std::size_t st = 0; st < stages.size(); ++st) {
        // Adds the stage number to a failure inside the loop, which the compared values alone
        // would not reveal.
        SCOPED_TRACE(st);
        EXPECT_EQ(stages[st].I1, expected[st].I1);
        EXPECT_EQ(stages[st].LST, expected[st].LST);
        EXPECT_EQ(stages[st].NRBE, expected[st].NRBE);
        // The input 0.08f is not exactly 0.08 but differs from it by about 2e-9, so the comparison
        // needs a tolerance even though the load is not computed.
        EXPECT_NEAR(stages[st].Q, expected[st].Q, 1e-7);
        EXPECT_NEAR(stages[st].S, expected[st].S, 1e-6);
        EXPECT_NEAR(stages[st].KM, expected[st].KM, 1e-6);
    }
    // Compares the whole list, so a step that is skipped, repeated or out of order fails, not just
    // a wrong final value.
    EXPECT_EQ(workspace.progressSteps, (std::vector<int>{5, 10, 20, 25, 30, 35, 45}));

    // The results go into the row Calculate First prepared; its flag is the caller's to clear.
    platform::Recordset resultRows(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1"), db());
    ASSERT_EQ(resultRows.RecordCount(), 1);
    EXPECT_TRUE(platform::toBool(resultRows.Fields("BONEU").value()));
}

TEST_F(Evaluation, ThreeGaugesGiveTheLargestTilt)
{
    storeRecord(db(), 1, threeGauges(), threeGaugeReadings);
    ASSERT_TRUE(evaluate());

    // At the last reading the gauges have moved 60, 60 and 160 units, together 280. The mean of
    // 93.33 units is 0.9333 mm, and less the 0.30 mm of stage 1 this leaves Δs ≈ 0.6333 mm.
    const double ds = 280.0 / 3 / 100 - 0.30;
    const auto results = storedResults(db(), 1);
    ASSERT_TRUE(results);
    expectValue(results->EV1, 300 * 0.75 * 0.08 / ds, "EV1");
    expectValue(results->KS1, 0.08 / ds * 1000, "KS1");
    // Reading 4: gauge 3 stands 10 mm above the others, over the triangle's height √0.75 m.
    expectValue(results->KMAX, 100 * 0.01 / std::sqrt(0.75 + 0.01 * 0.01), "KMAX");
}

// The record ends with stage 2, so nothing is ever loaded again. That is no reason to stop: the
// run succeeds, and the three figures that depend on reloading are stored as 0 rather than left
// NULL.
TEST_F(Evaluation, WithoutReloadingThereIsNoEv2)
{
    storeRecord(db(), 1, leverArm(), firstLoadingOnly);
    ASSERT_TRUE(evaluate());
    const auto results = storedResults(db(), 1);
    ASSERT_TRUE(results);
    expectValue(results->EV1, 300 * 0.75 * 0.08 / 0.60, "EV1");
    expectValue(results->EV2, 0, "EV2");
    expectValue(results->KS2, 0, "KS2");
    expectValue(results->EV21, 0, "EV21");
    EXPECT_EQ(storedStages(db(), 1).size(), 3u);
}

// Interpolating between two readings with the same time would divide by 1 − 1 = 0, so a reading
// that lies exactly on the minute has to be used directly.
TEST_F(Evaluation, TwoReadingsExactlyAtOneMinuteGiveTheirOwnSettlementWithoutABox)
{
    std::vector<Reading> readings = firstLoadingOnly;
    // Stage 1 now starts with two readings at one minute: 1010 and 1020 units.
    readings[2] = {0.08f, 1, 1010};
    // Goes in before the old reading 3, which keeps its 1.5 minutes and 1030 units and still ends
    // the stage.
    readings.insert(readings.begin() + 3, Reading{0.08f, 1, 1020});
    storeRecord(db(), 1, leverArm(), readings);
    ASSERT_TRUE(evaluate());
    const std::vector<StoredStage> stages = storedStages(db(), 1);
    ASSERT_EQ(stages.size(), 3u);
    // The first of the two readings counts. Taking the second, 1020 units, would give 0.30 − 0.15
    // = 0.15.
    EXPECT_NEAR(stages[1].KM, 0.0, 1e-7); // 0.15 at one minute less 0.15 at the first reading
}

TEST_F(Evaluation, ReEvaluatingWithFewerStagesLeavesNoStaleStageRows)
{
    storeRecord(db(), 1, leverArm(), leverArmReadings);
    // A second record with the same readings, stored as not active. It shows whether the
    // evaluation keeps to the one record it is meant for.
    storeRecord(db(), 2, leverArm(), leverArmReadings, false);
    // Stage numbers 5 and 6 are also among those that record 1 loses below. A delete that forgot
    // to restrict itself to one ID would take these rows along.
    db().Execute("INSERT INTO A2 (ID, I1, LST, NRBE, Q, S, KM) VALUES (2, 0, 0, 0, 0.1, 0, 0), "
                 "(2, 5, 5, 2, 0.1, 0.5, 0), (2, 6, 6, 2, 0.2, 0.7, 0)");
    ASSERT_TRUE(evaluate());
    ASSERT_EQ(storedStages(db(), 1).size(), 7u);

    // Leaves readings 0 to 5 and with them stages 0 to 2, so four of the seven stage rows of the
    // first run become surplus.
    db().Execute("DELETE FROM E2 WHERE ID=1 AND I1>=6");
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(storedStages(db(), 1).size(), 3u);
    EXPECT_EQ(storedStages(db(), 2).size(), 3u) << "another record's rows stay";
    // An empty EV1 means that no result was ever written for record 2.
    EXPECT_FALSE(storedResults(db(), 2)->EV1) << "only the active record is evaluated";
}

// The results as the file holds them, each value with its storage class: what a re-evaluation
// leaves must not differ from what an evaluation into new rows stores by a single byte.
QStringList storedBytes(platform::Connection& db)
{
    QStringList rows;
    // quote() turns NULL into the text NULL; joined raw, a single NULL would make the whole row
    // NULL and hide the other columns. typeof() adds the storage class, so an integer and a real
    // of equal value do not pass as the same. The ORDER BY gives both snapshots the same row
    // order.
    for (const char* sql : {"SELECT quote(ID)||quote(BONEU)||quote(EV1)||quote(KS1)||quote(EV2)||quote(KS2)||"
                            "quote(EV21)||quote(KMAX)||typeof(EV1)||typeof(KMAX) FROM A1 ORDER BY ID",
                            "SELECT quote(ID)||quote(I1)||typeof(I1)||quote(LST)||quote(NRBE)||quote(Q)||quote(S)||"
                            "quote(KM)||typeof(Q) FROM A2 ORDER BY ID, I1"}) {
        platform::Recordset all(QString::fromLatin1(sql), db);
        for (; !all.eof(); all.MoveNext())
            rows << platform::toText(all.Fields(0).value());
    }
    return rows;
}

// The first run fills fresh rows and the second one writes over them. With unchanged input both
// have to leave identical text, down to the storage class.
TEST_F(Evaluation, ReEvaluatingStoresWhatAnEvaluationIntoNewRowsStores)
{
    storeRecord(db(), 1, leverArm(), leverArmReadings);
    ASSERT_TRUE(evaluate());
    const QStringList intoNewRows = storedBytes(db());
    // Two empty lists would also be equal, so the first snapshot must hold something before the
    // comparison means anything.
    ASSERT_FALSE(intoNewRows.isEmpty());
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(storedBytes(db()), intoNewRows);
}

// The results of one record as the file holds them.
QStringList storedFigures(platform::Connection& db, int32_t id)
{
    QStringList rows;
    for (const char* sql :
         {"SELECT quote(EV1)||'|'||quote(KS1)||'|'||quote(EV2)||'|'||quote(KS2)||'|'||quote(EV21)||'|'||"
          "quote(KMAX) FROM A1 WHERE ID=%1",
          "SELECT quote(I1)||'|'||quote(LST)||'|'||quote(NRBE)||'|'||quote(Q)||'|'||quote(S)||'|'||"
          "quote(KM) FROM A2 WHERE ID=%1 ORDER BY I1"}) {
        platform::Recordset all(QString::fromLatin1(sql).arg(id), db);
        for (; !all.eof(); all.MoveNext())
            rows << platform::toText(all.Fields(0).value());
    }
    return rows;
}

// A record with one row more than `readings`, a row whose gauges hold no reading.
struct RowWithoutReadingCase {
    const char* name;
    TestSetup setup;
    std::vector<Reading> readings;
    // Serves both as the position in the list and as the I1 of the stored row. The tables choose
    // places where counting the row would do harm: at 0 it would become the zero reading, at the
    // end of a stage it would supply the settlement, and at one minute it would replace the
    // interpolated value.
    std::size_t at;          // the row's number
    Reading row;             // its load and time
    const char* takeReading; // what takes its reading away, for its number %1
};

void PrintTo(const RowWithoutReadingCase& c, std::ostream* out) { *out << c.name; }

// Evaluation already derives from ::testing::Test. TestWithParam would bring in that base a second
// time, so only the parameter interface is added.
class RowWithoutReading : public Evaluation, public ::testing::WithParamInterface<RowWithoutReadingCase> { };

TEST_P(RowWithoutReading, EvaluatesLikeTheRecordWithoutIt)
{
    const RowWithoutReadingCase& c = GetParam();
    // The record without the extra row is evaluated first, by the same code, and its results in A1
    // and A2 become the reference.
    storeRecord(db(), 2, c.setup, c.readings);
    ASSERT_TRUE(evaluate());
    // Removes only the set-up of the reference record, so that the next run takes up record 1. The
    // results to compare against stay in place.
    db().Execute("DELETE FROM E1 WHERE ID=2");

    std::vector<Reading> withRow = c.readings;
    withRow.insert(withRow.begin() + static_cast<std::ptrdiff_t>(c.at), c.row);
    storeRecord(db(), 1, c.setup, withRow);
    // The row is stored with ordinary numbers and loses them afterwards, or is deleted altogether,
    // which leaves a gap in the numbering.
    db().Execute(QString::fromLatin1(c.takeReading).arg(c.at));
    ASSERT_TRUE(evaluate());

    // The row has to be passed over silently; equal results after a warning would not be enough.
    EXPECT_TRUE(dialogs.shown().empty());
    const QStringList withoutRow = storedFigures(db(), 2);
    // One line for A1 plus one for each stage. The check keeps two lists that are empty or cut
    // short in the same way from passing as equal.
    ASSERT_EQ(withoutRow.size(), 1 + storedStages(db(), 2).size());
    EXPECT_EQ(storedFigures(db(), 1), withoutRow);
}

// With one gauge S1 alone decides: one case leaves 50 in S2 and S3 and must still count as no
// reading.
const char* const oneGaugeEmptied = "UPDATE E2 SET S1=NULL WHERE ID=1 AND I1=%1";
// With three gauges a row counts as having no reading only when all three are empty. A row read in
// part stops the evaluation, as the cases of EvaluationStops show.
const char* const threeGaugesEmptied = "UPDATE E2 SET S1=NULL, S2=NULL, S3=NULL WHERE ID=1 AND I1=%1";

// The lever-arm record's stage 2 ends with reading 5, and stage 1 is read at 0.5 and 1.5 minutes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowWithoutReading,
    ::testing::Values(
        RowWithoutReadingCase{
            "after_the_last_reading", leverArm(), leverArmReadings, 14, {0.16f, 3, 1000}, oneGaugeEmptied},
        RowWithoutReadingCase{
            "ending_a_first_loading_stage", leverArm(), leverArmReadings, 6, {0.16f, 3, 1000}, oneGaugeEmptied},
        RowWithoutReadingCase{
            "at_the_one_minute_mark", leverArm(), leverArmReadings, 3, {0.08f, 1, 1000}, oneGaugeEmptied},
        RowWithoutReadingCase{
            "before_the_zero_reading", leverArm(), leverArmReadings, 0, {0.01f, 0, 1000}, oneGaugeEmptied},
        RowWithoutReadingCase{"one_gauge_beside_gauges_2_and_3_left_from_three",
                              leverArm(),
                              leverArmReadings,
                              14,
                              {0.16f, 3, 1000},
                              "UPDATE E2 SET S1=NULL, S2=50, S3=50 WHERE ID=1 AND I1=%1"},
        RowWithoutReadingCase{
            "missing_number", leverArm(), leverArmReadings, 3, {0.08f, 1, 1000}, "DELETE FROM E2 WHERE ID=1 AND I1=%1"},
        RowWithoutReadingCase{"three_gauges_after_the_last_reading",
                              threeGauges(),
                              threeGaugeReadings,
                              6,
                              {0.16f, 3, 160, 260, 460},
                              threeGaugesEmptied},
        RowWithoutReadingCase{"three_gauges_at_the_one_minute_mark",
                              threeGauges(),
                              threeGaugeReadings,
                              3,
                              {0.08f, 1, 110, 210, 310},
                              threeGaugesEmptied}),
    CaseName());

// Writing the results is all or nothing. A refusal in the middle has to undo what the same run had
// already written to A1 and A2.
TEST_F(Evaluation, ARefusedWriteLeavesTheEarlierResults)
{
    storeRecord(db(), 1, leverArm(), leverArmReadings);
    ASSERT_TRUE(evaluate());
    const auto before = storedResults(db(), 1);
    const auto stagesBefore = storedStages(db(), 1);

    // 80 units · 0.015 give 1.20 mm instead of 1.05, so Δs becomes 0.75 and EV1 would change from
    // 30 to 24. Without a change in the input, the kept values would prove nothing.
    db().Execute("UPDATE E2 SET S1=1080 WHERE ID=1 AND I1=5"); // a new settlement for stage 2
    // Fires on UPDATE only, so it depends on the second run writing over the existing stage rows
    // instead of deleting and inserting them. The refused row comes after that of stage 2, whose
    // settlement is the one that changed.
    db().Execute("CREATE TRIGGER refuse_stage_3 BEFORE UPDATE ON A2 WHEN NEW.I1=3 "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    dialogs.expectMessage("Wert 3 kann nicht in die Spalte LST der Tabelle A2 gespeichert werden!", "Datenfehler",
                          Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(evaluate());

    const auto after = storedResults(db(), 1);
    ASSERT_TRUE(after);
    // Equal to the value of the first run, although the new reading leads to another one.
    EXPECT_EQ(after->EV1, before->EV1);
    EXPECT_EQ(after->KS1, before->KS1);
    const auto stagesAfter = storedStages(db(), 1);
    ASSERT_EQ(stagesAfter.size(), stagesBefore.size());
    // Stage 2 lies before the refused row, so its old settlement shows that a write made before
    // the refusal does not survive either.
    EXPECT_EQ(stagesAfter[2].S, stagesBefore[2].S);
}

TEST_F(Evaluation, ARefusedReadOfTheSetUpStopsAfterEveryValueIsRead)
{
    storeWithEarlierResults(leverArm(), leverArmReadings);
    // Two columns are removed to show that reading goes on after the first failure: both boxes are
    // expected, in the order UAB, QEV22, and only then does the run stop.
    db().Execute("ALTER TABLE E1 DROP COLUMN UAB");
    db().Execute("ALTER TABLE E1 DROP COLUMN QEV22");
    dialogs
        .expectMessage("Wert  kann nicht aus der Spalte UAB der Tabelle E1 eingelesen werden!", "Datenfehler",
                       Buttons::OKOnly, Answer::OK)
        .expectMessage("Wert  kann nicht aus der Spalte QEV22 der Tabelle E1 eingelesen werden!", "Datenfehler",
                       Buttons::OKOnly, Answer::OK);
    EXPECT_FALSE(evaluate());
    expectEarlierResultsKept();
}

struct OverflowCase {
    const char* name;
    float UF;
    const char* change; // applied to the stored record, if any
};

class EvaluationOverflow : public Evaluation,
                           public ::testing::WithParamInterface<std::tuple<OverflowCase, Answer>> { };

// Both answers lead to the same end here. That differs from the range check, where Cancel lets the
// evaluation go on.
TEST_P(EvaluationOverflow, IsReportedAndNothingIsStoredWhateverTheAnswer)
{
    const auto& [c, answer] = GetParam();
    TestSetup setup = leverArm();
    setup.UF = c.UF;
    storeWithEarlierResults(setup, firstLoadingOnly);
    // The change is made after storing, because 1e39 does not fit the single-precision fields of a
    // Reading or a TestSetup. The database column can hold it, and the overflow arises when the
    // value is read back.
    if (c.change)
        db().Execute(c.change);
    // The 6 is the error number as it appears in the text; the line after it comes from errorText,
    // so the wording is not repeated here.
    const QString box = "VB-Fehler:6\n" + platform::errorText(platform::err::Overflow);
    dialogs.expectMessage(box, title, Buttons::OKCancel, answer);
    EXPECT_FALSE(evaluate());
    expectEarlierResultsKept();
    EXPECT_EQ(dialogs.shown().front().icon, platform::Icon::Exclamation);
}

// Three cases times two answers make six tests. In the first case 30 / 1e-37 = 3e38 still fits a
// single, whose limit is about 3.4e38; times 1.5 it is 4.5e38 and does not.
INSTANTIATE_TEST_SUITE_P(Cases, EvaluationOverflow,
                         ::testing::Combine(::testing::Values(
                                                // Settlements of 30 units / 1e-37 · 1.5 lie beyond the single range.
                                                OverflowCase{"settlement", 1e-37f, nullptr},
                                                OverflowCase{"stored_reading", 100,
                                                             "UPDATE E2 SET S1=1e39 WHERE ID=1 AND I1=3"},
                                                OverflowCase{"stored_preset", 100, "UPDATE E1 SET D=1e39 WHERE ID=1"}),
                                            ::testing::Values(Answer::OK, Answer::Cancel)),
                         CaseAndAnswerName());

// A gap in the numbering is not an error in itself, as the missing_number case shows, where the
// stage keeps two readings. Here only one is left, and the stage is reported with the same text as
// one that was typed too short.
TEST_F(Evaluation, AMissingReadingNumberCountsAsNoReadingOfItsStage)
{
    storeWithEarlierResults(leverArm(), firstLoadingOnly);
    db().Execute("DELETE FROM E2 WHERE ID=1 AND I1=3"); // stage 1 keeps reading 2 only
    dialogs.expectMessage("Innerhalb der Laststufe 1 sind zu wenig Messungen vorhanden.", title, Buttons::OKOnly,
                          Answer::OK);
    EXPECT_FALSE(evaluate());
    expectEarlierResultsKept();
}

struct StopCase {
    const char* name;
    TestSetup setup;
    std::vector<Reading> readings;
    QString message;
    // Boxes that offer no way to go on have OK only. The range message also offers Cancel, and
    // these cases answer it with OK, which stops the run.
    Buttons buttons;
    const char* change = nullptr; // applied to the stored record, if any
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class EvaluationStops : public Evaluation, public ::testing::WithParamInterface<StopCase> { };

// Each case is expected to end at its first problem, with nothing stored and the earlier results
// intact.
TEST_P(EvaluationStops, WithAClearMessageAndNothingWritten)
{
    const StopCase& c = GetParam();
    storeWithEarlierResults(c.setup, c.readings);
    if (c.change)
        db().Execute(c.change);
    dialogs.expectMessage(c.message, title, c.buttons, Answer::OK);
    EXPECT_FALSE(evaluate());
    expectEarlierResultsKept();
    // Exactly one box, even where the record has several faults: with rows 4 and 5 both read in
    // part, only number 4 is named.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().icon, platform::Icon::Exclamation);
}

TestSetup withoutFactor()
{
    TestSetup setup = leverArm();
    setup.UF = 0;
    return setup;
}

// The text for too few readings differs with the number of gauges: "der Laststufe" for one, "einer
// Laststufe" for three. A stage has to last at least a minute; one that ends at 0.9 is refused and
// the message gives that time with a decimal comma. In the last case the CASE expression yields
// NULL for row 2, which is thus empty and skipped, while row 3 keeps S2 and is read in part. The
// number in the message is the stored I1, not a count of the readings found.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationStops,
    ::testing::Values(StopCase{"too_few_readings_one_gauge",
                               leverArm(),
                               {{0.01f, 0, 0}, {0.01f, 1, 0}, {0.08f, 2, 5}, {0.16f, 1, 9}, {0.16f, 2, 9}},
                               "Innerhalb der Laststufe 1 sind zu wenig Messungen vorhanden.",
                               Buttons::OKOnly},
                      StopCase{"too_few_readings_three_gauges",
                               threeGauges(),
                               {{0.01f, 0, 0}, {0.01f, 1, 0}, {0.08f, 2, 5}, {0.16f, 1, 9}, {0.16f, 2, 9}},
                               "Innerhalb einer Laststufe 1 sind zu wenig Messungen vorhanden.",
                               Buttons::OKOnly},
                      StopCase{"stage_shorter_than_a_minute",
                               leverArm(),
                               {{0.01f, 0, 0}, {0.01f, 1, 0}, {0.08f, 0.5f, 5}, {0.08f, 0.9f, 6}},
                               "Innerhalb der Laststufe 1 dauerte der Meßzyklus anstatt 1 Minute nur 0,9 Minuten.",
                               Buttons::OKOnly},
                      StopCase{"no_readings",
                               leverArm(),
                               {},
                               "Innerhalb der Laststufe 0 sind zu wenig Messungen vorhanden.",
                               Buttons::OKOnly},
                      StopCase{"one_single_reading",
                               leverArm(),
                               {{0.01f, 0, 0}},
                               "Innerhalb der Laststufe 0 sind zu wenig Messungen vorhanden.",
                               Buttons::OKOnly},
                      StopCase{"reading_factor_0", withoutFactor(), firstLoadingOnly,
                               "Umrechnungsfaktor für Meßwert ist 0!", Buttons::OKOnly},
                      StopCase{"loads_that_never_rise",
                               leverArm(),
                               {{0.5f, 0, 0}, {0.5f, 1, 10}, {0.3f, 1, 8}, {0.3f, 2, 8}},
                               "Der Wert q1 für die Auswertung von EV1 (0,08) liegt außerhalb des gültigen Bereiches:\n"
                               "Minimum: 0,5, Maximum: 0\nÄndern Sie bitte die Auswertevorgaben.",
                               Buttons::OKCancel},
                      StopCase{"three_gauges_with_one_left_empty", threeGauges(), threeGaugeReadings,
                               "Bei Messung Nr. 3 sind nicht alle Meßuhren abgelesen.", Buttons::OKOnly,
                               "UPDATE E2 SET S3=NULL WHERE ID=1 AND I1=3"},
                      StopCase{"zero_reading_with_gauge_3_only", threeGauges(), threeGaugeReadings,
                               "Bei Messung Nr. 0 sind nicht alle Meßuhren abgelesen.", Buttons::OKOnly,
                               "UPDATE E2 SET S1=NULL, S2=NULL WHERE ID=1 AND I1=0"},
                      StopCase{"the_first_of_two_rows_read_in_part", threeGauges(), threeGaugeReadings,
                               "Bei Messung Nr. 4 sind nicht alle Meßuhren abgelesen.", Buttons::OKOnly,
                               "UPDATE E2 SET S2=NULL WHERE ID=1 AND I1>=4"},
                      StopCase{
                          "read_in_part_after_a_row_without_reading", threeGauges(), threeGaugeReadings,
                          "Bei Messung Nr. 3 sind nicht alle Meßuhren abgelesen.", Buttons::OKOnly,
                          "UPDATE E2 SET S1=NULL, S2=CASE I1 WHEN 3 THEN S2 END, S3=NULL WHERE ID=1 AND I1 IN (2, 3)"}),
    CaseName());

struct RangeCase {
    const char* name;
    // A pointer to member, so the table can name which of the four load limits a case moves out of
    // range.
    float TestSetup::*preset;
    float value;
    QString message;
};

class RangeCheckAnswer : public Evaluation, public ::testing::WithParamInterface<std::tuple<RangeCase, Answer>> { };

// OK means going back to correct the presets, so the run stops and the earlier results stay.
// Cancel accepts the limit as it is, and the evaluation runs to its end.
TEST_P(RangeCheckAnswer, OkStopsAndCancelGoesOn)
{
    const auto& [c, answer] = GetParam();
    TestSetup setup = leverArm();
    // The dot in c.preset binds tighter than the .* operator, so this reads as setup.*(c.preset)
    // and needs no brackets.
    setup.*c.preset = c.value;
    // The full record is needed because the EV2 limits are checked against the reloading stages,
    // which firstLoadingOnly does not have.
    storeWithEarlierResults(setup, leverArmReadings);
    dialogs.expectMessage(c.message, title, Buttons::OKCancel, answer);
    if (answer == Answer::OK) {
        EXPECT_FALSE(evaluate());
        expectEarlierResultsKept();
    } else {
        EXPECT_TRUE(evaluate());
        // Seven rows, not nine: the new stages have replaced the earlier ones and the two surplus
        // rows are gone.
        EXPECT_EQ(storedStages(db(), 1).size(), 7u);
    }
}

const char* const rangeEnd = "\nÄndern Sie bitte die Auswertevorgaben.";

// The range for EV1 comes from the first loading, 0.01 to 0.16, and that for EV2 from the
// reloading, 0.08 to 0.16. A limit of 0.05 is therefore refused for EV2 although it would do for
// EV1. Each case moves a single limit out of range, so one box is expected. The first text has a
// colon where the other three have a full stop; the expected messages keep that difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeCheckAnswer,
    ::testing::Combine(
        ::testing::Values(
            RangeCase{"ev1_q1", &TestSetup::QEV11, 0.005f,
                      QString("Der Wert q1 für die Auswertung von EV1 (0,005) liegt außerhalb des gültigen Bereiches:\n"
                              "Minimum: 0,01, Maximum: 0,16")
                          + rangeEnd},
            RangeCase{"ev1_q2", &TestSetup::QEV12, 0.2f,
                      QString("Der Wert q2 für die Auswertung von EV1 (0,2) liegt außerhalb des gültigen Bereiches.\n"
                              "Minimum: 0,01, Maximum: 0,16")
                          + rangeEnd},
            RangeCase{"ev2_q1", &TestSetup::QEV21, 0.05f,
                      QString("Der Wert q1 für die Auswertung von EV2 (0,05) liegt außerhalb des gültigen Bereiches.\n"
                              "Minimum: 0,08, Maximum: 0,16")
                          + rangeEnd},
            RangeCase{"ev2_q2", &TestSetup::QEV22, 0.2f,
                      QString("Der Wert q2 für die Auswertung von EV2 (0,2) liegt außerhalb des gültigen Bereiches.\n"
                              "Minimum: 0,08, Maximum: 0,16")
                          + rangeEnd}),
        ::testing::Values(Answer::OK, Answer::Cancel)),
    CaseAndAnswerName());

} // namespace
