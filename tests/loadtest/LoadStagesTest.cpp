/*
 * Follows readings through two stages of evaluation. First each reading is placed: its stage,
 * position, direction and loading branch come from the sequence of loads. Then the stages are
 * evaluated: gauge values become settlements against the zero reading, and creep is the settlement
 * at one minute less that at the first reading. A stage with too few readings or too short a
 * duration ends the evaluation with a problem, and a settlement too large for single precision
 * raises an error, so tests check for a problem before they look at the stages.
 */
#include "loadtest/LoadStages.h"

#include "platform/RuntimeError.h"

#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace {

using loadtest::Reading;
using loadtest::StageProblem;
using loadtest::StageResult;
using loadtest::TestSetup;
using Direction = loadtest::ReadingPlace::Direction;

// Readings that differ in their load alone: time 2 and gauge values 0 throughout, so any
// difference in placement comes from the load.
std::vector<Reading> withLoads(const std::vector<float>& loads)
{
    std::vector<Reading> readings;
    for (float q : loads)
        readings.push_back({q, 2, 0, 0, 0});
    return readings;
}

// With one gauge, a difference of dial units is divided by UF and multiplied by the lever ratio
// A1A2. UF 100 and ratio 1 make 10 units 0.10 mm.
TestSetup oneGauge(float UF, float A1A2)
{
    TestSetup setup;
    setup.M1 = true;
    setup.UF = UF;
    setup.A1A2 = A1A2;
    return setup;
}

// No lever ratio is set here, as the expected values with three gauges are the mean difference
// divided by UF.
TestSetup threeGauges(float UF)
{
    TestSetup setup;
    setup.M1 = false;
    setup.UF = UF;
    setup.UAB = 1000;
    return setup;
}

// Settlements are single-precision results of several steps; the hand values are exact.
void expectSettlement(float actual, double expected) { EXPECT_NEAR(actual, expected, 2e-6) << "expected " << expected; }

// Each change of load opens a new stage and restarts the position at 0, even when the load returns
// to an earlier value: the second 0.1 is stage 2, not stage 0. Branch 0 is the first loading, 1
// the unloading and 2 the reloading.
TEST(LoadStages, StagesMarksAndBranchesFollowTheLoad)
{
    const auto places = loadtest::placeReadings(withLoads({0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f, 0.2f, 0.2f}));
    const std::vector<int> stages{0, 0, 1, 1, 2, 2, 3, 3};
    const std::vector<int> positions{0, 1, 0, 1, 0, 1, 0, 1};
    const std::vector<Direction> marks{Direction::Rising,  Direction::Rising,  Direction::Rising, Direction::Rising,
                                       Direction::Falling, Direction::Falling, Direction::Rising, Direction::Rising};
    const std::vector<int> branches{0, 0, 0, 0, 1, 1, 2, 2};
    // The size must hold before the loop, which indexes the four lists of expected values by the
    // same i.
    ASSERT_EQ(places.size(), 8u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i].stage, stages[i]);
        EXPECT_EQ(places[i].pos, positions[i]);
        EXPECT_EQ(places[i].mark, marks[i]);
        EXPECT_EQ(places[i].branch, branches[i]);
    }
}

// The first reading has no predecessor to fall from, so it stays in branch 0 although the load
// never rises.
TEST(LoadStages, ATestThatStartsFallingUnloadsFromItsSecondReading)
{
    const auto places = loadtest::placeReadings(withLoads({0.5f, 0.3f, 0.3f}));
    EXPECT_EQ(places[0].branch, 0);
    EXPECT_EQ(places[1].branch, 1);
    EXPECT_EQ(places[2].branch, 1);
    EXPECT_EQ(places[2].stage, 1);
    EXPECT_EQ(places[2].pos, 1);
}

// The zero reading shares stage 0 with the readings that follow it, yet serves as the reference
// for all stages. S is the settlement at a stage's last reading, and KM is its creep.
TEST(LoadStages, OneGaugeOnALeverArm)
{
    // UF 100 dial units per mm, lever ratio 1.5: s = (S1 − 1000) / 100 · 1.5.
    const std::vector<Reading> readings{
        {0.01f, 0.0f, 1000}, // zero reading
        {0.01f, 1.0f, 1010}, // s 0.15
        {0.01f, 2.0f, 1012}, // s 0.18, end of stage 0
        {0.08f, 0.5f, 1050}, // s 0.75
        {0.08f, 1.5f, 1070}, // s 1.05
        {0.08f, 2.0f, 1072}, // s 1.08, end of stage 1
        {0.16f, 0.5f, 1100}, // s 1.50
        {0.16f, 2.0f, 1130}, // s 1.95, end of stage 2
    };
    const auto result = loadtest::evaluateStages(oneGauge(100, 1.5f), readings);
    ASSERT_FALSE(result.problem);
    ASSERT_EQ(result.stages.size(), 3u);

    // Stage 0 counts from reading 1; one minute is reading 1 itself: creep 0.15 − 0.15.
    // Stage 1: at one minute 70 − 20 · 0.5 / 1 = 60 units = 0.90 mm, creep 0.90 − 0.75.
    // Stage 2: at one minute 130 − 30 · 1 / 1.5 = 110 units = 1.65 mm, creep 1.65 − 1.50.
    const double loads[] = {0.01, 0.08, 0.16};
    const double ends[] = {0.18, 1.08, 1.95};
    const double creeps[] = {0.0, 0.15, 0.15};
    for (std::size_t st = 0; st < 3; ++st) {
        SCOPED_TRACE(st);
        const StageResult& stage = result.stages[st];
        EXPECT_EQ(stage.LST, static_cast<int>(st));
        EXPECT_EQ(stage.NRBE, 0);
        EXPECT_FLOAT_EQ(stage.Q, static_cast<float>(loads[st]));
        expectSettlement(stage.S, ends[st]);
        expectSettlement(stage.KM, creeps[st]);
    }
}

// Each gauge is compared with its own zero value before the mean is taken: 13 − 10, 23 − 20 and 36
// − 30 give 3, 3 and 6.
TEST(LoadStages, ThreeGaugesTakeTheMeanOfTheirDifferences)
{
    const std::vector<Reading> readings{
        {0.01f, 0.00f, 10, 20, 30}, // zero reading
        {0.01f, 1.00f, 13, 23, 36}, // differences 3, 3, 6: mean 4 → 0.04 mm
        {0.01f, 2.00f, 16, 20, 33}, // 6, 0, 3: mean 3 → 0.03 mm
        {0.08f, 0.25f, 40, 50, 60}, // 30, 30, 30 → 0.30 mm
        {0.08f, 1.25f, 50, 56, 68}, // 40, 36, 38: mean 38 → 0.38 mm
        {0.08f, 3.00f, 55, 62, 70}, // 45, 42, 40: mean 42.333 → 0.42333 mm
    };
    const auto result = loadtest::evaluateStages(threeGauges(100), readings);
    ASSERT_FALSE(result.problem);
    ASSERT_EQ(result.stages.size(), 2u);
    expectSettlement(result.stages[0].S, 0.03);
    expectSettlement(result.stages[0].KM, 0.04 - 0.04);
    expectSettlement(result.stages[1].S, 127.0 / 3 / 100);
    // At one minute: 38 − 8 · 0.25 / 1 = 36 units = 0.36 mm; creep 0.36 − 0.30.
    expectSettlement(result.stages[1].KM, 0.06);
}

struct CreepCase {
    const char* name;
    std::vector<std::pair<float, float>> stageOne; // DET and S1 of the readings of stage 1
    double creep;                                  // mm, with UF 100 and lever ratio 1
};

class Creep : public ::testing::TestWithParam<CreepCase> { };

TEST_P(Creep, IsTheSettlementAtOneMinuteLessThatAtTheFirstReading)
{
    // Stage 0 is kept valid and flat: a zero reading and one at exactly one minute, both with
    // gauge value 0. The S1 values of stage 1 are therefore settlements in hundredths of a
    // millimetre.
    std::vector<Reading> readings{{0.1f, 0, 0}, {0.1f, 1, 0}};
    for (const auto& [det, s1] : GetParam().stageOne)
        readings.push_back({0.2f, det, s1});
    const auto result = loadtest::evaluateStages(oneGauge(100, 1), readings);
    ASSERT_FALSE(result.problem);
    ASSERT_EQ(result.stages.size(), 2u);
    expectSettlement(result.stages[1].KM, GetParam().creep);
}

// When two readings share the one-minute mark the earlier one decides: 10 − 6 = 4 units give 0.04,
// where the later one would give 14 − 6 = 8 units. If all readings come later, the result is 0 −
// 10 units, a negative creep.
INSTANTIATE_TEST_SUITE_P(
    Cases, Creep,
    ::testing::Values(
        // 20 − 10 · 0.5 / 1 = 15 units at one minute; first reading 10 units.
        CreepCase{"interpolated", {{0.5f, 10}, {1.5f, 20}, {2.0f, 22}}, 0.05},
        CreepCase{"reading_at_one_minute", {{0.5f, 10}, {1.0f, 16}, {2.0f, 20}}, 0.06},
        // No pair encloses the mark: the settlement at one minute counts as 0.
        CreepCase{"every_reading_after_one_minute", {{2.0f, 10}, {3.0f, 20}}, -0.10},
        // The first two readings both at the mark: the first gives its own settlement.
        CreepCase{"two_readings_exactly_at_one_minute", {{1.0f, 10}, {1.0f, 14}, {2.0f, 20}}, 0.0},
        CreepCase{"a_second_reading_at_one_minute_is_not_used", {{0.5f, 6}, {1.0f, 10}, {1.0f, 14}, {2.0f, 20}}, 0.04}),
    CaseName());

// Reading 1 is both the first counted and the last reading of stage 0, so its creep is 8 − 8
// units. Counting from the zero reading would give 0.08 instead.
TEST(LoadStages, AStageZeroOfTwoReadingsCountsFromItsFinalReading)
{
    const std::vector<Reading> readings{{0.1f, 0, 0}, {0.1f, 1, 8}, {0.2f, 0.5f, 10}, {0.2f, 1.5f, 12}};
    const auto result = loadtest::evaluateStages(oneGauge(100, 1), readings);
    ASSERT_FALSE(result.problem);
    expectSettlement(result.stages[0].S, 0.08);
    expectSettlement(result.stages[0].KM, 0.0);
}

// The field det is the time of the stage's last reading for ShortStage, and 0 for TooFewReadings.
struct ProblemCase {
    const char* name;
    std::vector<Reading> readings;
    StageProblem::Kind kind;
    int stage;
    float det;
};

class StageProblems : public ::testing::TestWithParam<ProblemCase> { };

TEST_P(StageProblems, StopTheEvaluationAtTheFirstStageThatFails)
{
    const ProblemCase& c = GetParam();
    const auto result = loadtest::evaluateStages(oneGauge(100, 1), c.readings);
    // This has to stop the test on failure, because the lines below dereference the problem.
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->kind, c.kind);
    EXPECT_EQ(result.problem->stage, c.stage);
    EXPECT_FLOAT_EQ(result.problem->DET, c.det);
}

using Kind = StageProblem::Kind;

// A stage needs at least two readings, the zero reading included in stage 0, and its last one must
// not lie before one minute; exactly 1 is enough, as stage 0 shows in the cases that fail in stage
// 1. In the last case stage 2 is short as well, ending at 0.6, but stage 1 with its single reading
// is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageProblems,
    ::testing::Values(
        ProblemCase{"no_readings", {}, Kind::TooFewReadings, 0, 0},
        ProblemCase{"one_single_reading", {{0.1f, 0, 0}}, Kind::TooFewReadings, 0, 0},
        ProblemCase{
            "zero_reading_alone_in_its_stage", {{0.0f, 0, 0}, {0.1f, 1, 5}, {0.1f, 2, 6}}, Kind::TooFewReadings, 0, 0},
        ProblemCase{"one_reading_in_stage_1",
                    {{0.1f, 0, 0}, {0.1f, 1, 5}, {0.2f, 2, 6}, {0.3f, 1, 7}, {0.3f, 2, 8}},
                    Kind::TooFewReadings,
                    1,
                    0},
        ProblemCase{"stage_1_ends_before_one_minute",
                    {{0.1f, 0, 0}, {0.1f, 1, 5}, {0.2f, 0.5f, 6}, {0.2f, 0.9f, 7}},
                    Kind::ShortStage,
                    1,
                    0.9f},
        ProblemCase{"stage_0_ends_before_one_minute",
                    {{0.1f, 0, 0}, {0.1f, 0.5f, 5}, {0.2f, 1, 6}, {0.2f, 2, 7}},
                    Kind::ShortStage,
                    0,
                    0.5f},
        ProblemCase{"the_earlier_stage_is_reported_first",
                    {{0.1f, 0, 0}, {0.1f, 1, 5}, {0.2f, 2, 6}, {0.3f, 0.5f, 7}, {0.3f, 0.6f, 8}},
                    Kind::TooFewReadings,
                    1,
                    0}),
    CaseName());

// The gauge difference of 3e38 still fits a single. Dividing it by UF 1e-3 gives 3e41, beyond the
// limit of about 3.4e38, and this must surface as an error rather than as an infinite settlement.
TEST(LoadStages, ASettlementBeyondTheSingleRangeIsAnOverflow)
{
    const std::vector<Reading> readings{{0.1f, 0, 0}, {0.1f, 1, 3e38f}};
    EXPECT_EQ(errorNumberOf([&] { loadtest::evaluateStages(oneGauge(1e-3f, 1), readings); }), platform::err::Overflow);
}

} // namespace
