/*
 * Runs a counter of one to three levels through tables of expected rows. The deepest level counts
 * on after a row, and a level past its maximum goes back to its start and steps the level above. A
 * value that would leave the 16-bit range must raise the overflow error, either when counting on
 * or when the next row's values are read.
 */
#include "grid/RunningIndex.h"

#include "support/ErrorNumber.h"

#include <gtest/gtest.h>
#include <vector>

using grid::RunningIndex;

namespace {

struct IndexCase {
    const char* name;
    int levels;
    std::array<int16_t, 3> starts;
    int16_t maximum2;
    int16_t maximum3;
    std::vector<std::vector<int16_t>> rows; // the used levels of each row
    // The deepest level counts on once its row is written: a final row holding 32767 there overflows.
    int errorCountingOnAfterTheFinalRow = 0;
};

class RunningIndexCases : public ::testing::TestWithParam<IndexCase> { };

} // namespace

TEST_P(RunningIndexCases, CountsRowByRow)
{
    const IndexCase& c = GetParam();
    RunningIndex index(c.levels, c.starts, c.maximum2, c.maximum3);
    for (size_t row = 0; row < c.rows.size(); ++row) {
        // The first row is read before any counting, so it shows the starts, already wrapped if a
        // start lies above its maximum: starts 1, 1 with maximum 0 give 2, 1.
        if (row > 0)
            index.countOn();
        const std::array<int16_t, 3> values = index.rowValues();
        for (int level = 0; level < c.levels; ++level)
            EXPECT_EQ(values[level], c.rows[row][level]) << "row " << row << " level " << level + 1;
    }
    EXPECT_EQ(errorNumberOf([&] { index.countOn(); }), c.errorCountingOnAfterTheFinalRow);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RunningIndexCases,
    ::testing::Values(
        IndexCase{"OneLevelFromOne", 1, {1, 0, 0}, 0, 0, {{1}, {2}, {3}, {4}}},
        IndexCase{"OneLevelFromZeroIgnoresMaxima", 1, {0, 5, 5}, 0, 0, {{0}, {1}, {2}}},
        IndexCase{"TwoLevels", 2, {1, 1, 0}, 3, 0, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
        IndexCase{"TwoLevelsMaximumBelowStart", 2, {1, 1, 0}, 0, 0, {{2, 1}, {3, 1}, {4, 1}}},
        IndexCase{
            "ThreeLevels", 3, {1, 1, 1}, 2, 2, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 1, 1}, {2, 1, 2}}},
        IndexCase{"NegativeStarts", 2, {-2, -1, 0}, 0, 0, {{-2, -1}, {-2, 0}, {-1, -1}}},
        IndexCase{"OneLevelUpToTheLargestValue", 1, {32766, 0, 0}, 0, 0, {{32766}, {32767}}, platform::err::Overflow},
        IndexCase{"TwoLevelsAtTheLargestValue", 2, {1, 32767, 0}, 32767, 0, {{1, 32767}}, platform::err::Overflow},
        IndexCase{
            "ThreeLevelsAtTheLargestValue", 3, {1, 1, 32767}, 5, 32767, {{1, 1, 32767}}, platform::err::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunningIndex, AWrapThatStepsLevelOneBeyondTheRangeOverflows)
{
    RunningIndex index(2, {32767, 0, 0}, 0, 0);
    EXPECT_EQ(index.rowValues()[0], 32767);
    // Level 2 goes from 0 to 1 without an error here; only reading the row finds 1 above the
    // maximum 0 and tries to step level 1 from 32767.
    index.countOn();
    EXPECT_EQ(errorNumberOf([&] { index.rowValues(); }), platform::err::Overflow);
}
