/*
 * Covers two steps that build on each other: finding the lowest and highest loads of the first
 * loading and the reloading from a list of stages, and comparing the preset loads with those ends.
 * The first tests feed stages built from a branch number and a load. The parameterised test sets
 * the ranges by hand, so a fault in the search cannot hide one in the comparison.
 */
#include "loadtest/LoadRanges.h"

#include "StageBuilder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using loadtest::LoadRanges;
using loadtest::RangeCheck;
using loadtest::StageResult;
using loadtest::TestSetup;

// The highest reloading load, 0.2, stands in the middle of its branch, so taking the last stage as
// the maximum would give 0.16 and fail.
const std::vector<StageResult> withReloading{stageOf(0, 0.01f), stageOf(0, 0.08f),  stageOf(0, 0.16f),
                                             stageOf(0, 0.25f), stageOf(1, 0.125f), stageOf(1, 0.01f),
                                             stageOf(2, 0.08f), stageOf(2, 0.2f),   stageOf(2, 0.16f)};

TEST(LoadRanges, FirstLoadingAndReloadingGiveTheirLowestAndHighestLoads)
{
    const LoadRanges ranges = loadtest::findLoadRanges(withReloading);
    EXPECT_FLOAT_EQ(ranges.ev1Minimum, 0.01f);
    EXPECT_FLOAT_EQ(ranges.ev1Maximum, 0.25f);
    EXPECT_FLOAT_EQ(ranges.ev2Minimum, 0.08f);
    EXPECT_FLOAT_EQ(ranges.ev2Maximum, 0.2f);
    EXPECT_TRUE(ranges.reloading);
}

// With no stage of branch 2 the range stays at 1e10 to 0, lower end above upper, so callers must
// look at reloading before using it. The unloading stage at 0.01 does not count.
TEST(LoadRanges, WithoutReloadingTheEv2RangeKeepsItsStart)
{
    const LoadRanges ranges = loadtest::findLoadRanges({stageOf(0, 0.01f), stageOf(0, 0.08f), stageOf(1, 0.01f)});
    EXPECT_FLOAT_EQ(ranges.ev1Maximum, 0.08f);
    EXPECT_FALSE(ranges.reloading);
    EXPECT_FLOAT_EQ(ranges.ev2Minimum, 1e10f);
    EXPECT_FLOAT_EQ(ranges.ev2Maximum, 0);
}

// A single first-loading stage sets the minimum to 0.5 but leaves the maximum at 0, and the lower
// unloading loads 0.3 and 0.1 do not pull the minimum down.
TEST(LoadRanges, LoadsThatNeverRiseLeaveTheEv1MaximumAtZero)
{
    const LoadRanges ranges = loadtest::findLoadRanges({stageOf(0, 0.5f), stageOf(1, 0.3f), stageOf(1, 0.1f)});
    EXPECT_FLOAT_EQ(ranges.ev1Minimum, 0.5f);
    EXPECT_FLOAT_EQ(ranges.ev1Maximum, 0);
}

// The failed list is compared as a whole, so the order of the checks matters as well as their
// presence.
struct CheckCase {
    const char* name;
    float QEV11, QEV12, QEV21, QEV22;
    bool reloading;
    std::vector<RangeCheck> failed;
};

class RangeChecks : public ::testing::TestWithParam<CheckCase> { };

TEST_P(RangeChecks, CompareEachPresetWithItsOwnEndOnly)
{
    const CheckCase& c = GetParam();
    TestSetup setup;
    setup.QEV11 = c.QEV11;
    setup.QEV12 = c.QEV12;
    setup.QEV21 = c.QEV21;
    setup.QEV22 = c.QEV22;
    // The four ends all differ, so a preset compared with the wrong end shows up: 0.25 passes as
    // QEV12 but fails as QEV22, whose limit is 0.2.
    const LoadRanges ranges{0.01f, 0.25f, 0.08f, 0.2f, c.reloading};
    EXPECT_EQ(loadtest::failedRangeChecks(setup, ranges), c.failed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeChecks,
    ::testing::Values(CheckCase{"inside", 0.08f, 0.16f, 0.08f, 0.16f, true, {}},
                      CheckCase{"on_the_ends", 0.01f, 0.25f, 0.08f, 0.2f, true, {}},
                      CheckCase{"ev1_q1_below", 0.005f, 0.16f, 0.08f, 0.16f, true, {RangeCheck::Ev1Lower}},
                      CheckCase{"ev1_q2_above", 0.08f, 0.3f, 0.08f, 0.16f, true, {RangeCheck::Ev1Upper}},
                      CheckCase{"ev2_q1_below", 0.08f, 0.16f, 0.05f, 0.16f, true, {RangeCheck::Ev2Lower}},
                      CheckCase{"ev2_q2_above", 0.08f, 0.16f, 0.08f, 0.25f, true, {RangeCheck::Ev2Upper}},
                      CheckCase{
                          "all_four_in_order",
                          0.0f,
                          0.3f,
                          0.0f,
                          0.3f,
                          true,
                          {RangeCheck::Ev1Lower, RangeCheck::Ev1Upper, RangeCheck::Ev2Lower, RangeCheck::Ev2Upper}},
                      CheckCase{"ev2_unchecked_without_reloading", 0.08f, 0.16f, 0.0f, 0.3f, false, {}},
                      CheckCase{"q1_above_the_maximum_is_not_checked", 0.3f, 0.16f, 0.3f, 0.16f, true, {}}),
    CaseName());

} // namespace
