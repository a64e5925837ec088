/*
 * Checks, from two tables of cases, how curves get their solid and dotted lines. One function
 * compares the loads of neighbouring stages and gives a style to each segment between them. The
 * other gathers stage indices by cycle number and gives each cycle one style.
 */
#include "pages/CurveStyles.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using pages::CreepCycle;
using pages::dottedLine;
using pages::solidLine;

namespace {

// A segment joins two stages, so styles has one entry fewer than loads, and a single load expects
// an empty list.
struct SegmentCase {
    const char* name;
    std::vector<float> loads;
    std::vector<int16_t> styles;
};

class StageSegments : public testing::TestWithParam<SegmentCase> { };

TEST_P(StageSegments, FollowTheLoad) { EXPECT_EQ(pages::stageSegmentStyles(GetParam().loads), GetParam().styles); }

// In the second case the load rises, stays, falls and rises: solid, solid again because an equal
// load keeps the style before, dotted, solid. An equal first load has no style before it and
// counts as solid.
INSTANTIATE_TEST_SUITE_P(
    Loads, StageSegments,
    testing::Values(SegmentCase{"single stage", {0.1f}, {}},
                    SegmentCase{"equal load keeps the style before",
                                {0.1f, 0.2f, 0.2f, 0.1f, 0.3f},
                                {solidLine, solidLine, dottedLine, solidLine}},
                    SegmentCase{"equal first load is solid", {0.2f, 0.2f, 0.1f}, {solidLine, dottedLine}},
                    SegmentCase{
                        "equal load after unloading stays dotted", {0.3f, 0.1f, 0.1f}, {dottedLine, dottedLine}}),
    CaseName());

// Holds one cycle number per stage; the position in that list is the stage index found in the
// expected cycles.
struct CycleCase {
    const char* name;
    std::vector<float> cycleNumbers;
    std::vector<CreepCycle> cycles;
};

class CreepCycles : public testing::TestWithParam<CycleCase> { };

TEST_P(CreepCycles, JoinTheStagesOfEachCycle)
{
    EXPECT_EQ(pages::creepCycles(GetParam().cycleNumbers), GetParam().cycles);
}

// The cycle's number decides the style, not its place in the result: even is solid and odd dotted
// up to nine, so cycles 0 and 2 are both solid when 1 has no stages. From ten on all are dotted,
// even numbers too. For {1, 0, 1}, cycle 0 comes first with stage 1, then cycle 1 with stages 0
// and 2.
INSTANTIATE_TEST_SUITE_P(
    Cycles, CreepCycles,
    testing::Values(
        CycleCase{"loading unloading reloading",
                  {0, 0, 0, 1, 1, 2, 2},
                  {{{0, 1, 2}, solidLine}, {{3, 4}, dottedLine}, {{5, 6}, solidLine}}},
        CycleCase{"single stage cycle", {0, 0, 1}, {{{0, 1}, solidLine}, {{2}, dottedLine}}},
        CycleCase{"cycles from ten on keep the style of cycle nine",
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                  {{{0}, solidLine},
                   {{1}, dottedLine},
                   {{2}, solidLine},
                   {{3}, dottedLine},
                   {{4}, solidLine},
                   {{5}, dottedLine},
                   {{6}, solidLine},
                   {{7}, dottedLine},
                   {{8}, solidLine},
                   {{9}, dottedLine},
                   {{10}, dottedLine},
                   {{11}, dottedLine}}},
        CycleCase{"a cycle without stages draws nothing", {0, 2}, {{{0}, solidLine}, {{1}, solidLine}}},
        CycleCase{"stages out of order join in stage order", {1, 0, 1}, {{{1}, solidLine}, {{0, 2}, dottedLine}}}),
    CaseName());

} // namespace
