/*
 * Checks how AxisRange::fit turns wanted axis bounds into round ones and places ticks between
 * them. A request says whether a bound comes from the data or from the stored value, and whether
 * the axis is linear (0) or logarithmic (1). The bounds go in by reference and come back snapped
 * to candidate lists, while the ticks are returned. Linear axes look up the tick count by the
 * width of the range; logarithmic ones place ticks at decades or at the marks within them.
 */
#include "drawing/AxisRange.h"

#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

using drawing::AxisCandidates;
using drawing::AxisRange;
using drawing::AxisRangeRequest;
using drawing::AxisTicks;

namespace {

// The lists the single-test page passes for both axes of its load-settlement figure.
AxisCandidates pageLists()
{
    // Widths, ticks and labels belong together by index: 28 entries each. Width 3.5 is the
    // seventh, so it gets 7 ticks and 7 labels. A change to one list has to be made in the others
    // at the same place; grids has two entries to spare.
    AxisCandidates c;
    c.minima = std::vector<double>{0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
                                   10, 15,  20, 25,  30, 35,  40, 45,  50, 60,  70, 80, 90, 100};
    c.widths = std::vector<double>{0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
                                   10,  15, 20,  25, 30,  35, 40,  45, 50,  60, 70, 80, 90, 100};
    c.ticks = std::vector<double>{10, 10, 6, 8,  5, 6,  7, 8, 6,  10, 6, 10, 8, 6,
                                  10, 6,  8, 10, 6, 10, 8, 6, 10, 6,  8, 8,  6, 10};
    c.grids = std::vector<double>(30, 1);
    c.labels = std::vector<double>{5, 5, 3, 4, 5, 6, 7, 4, 3, 5, 3, 5, 4, 3, 5, 3, 4, 5, 3, 5, 4, 3, 5, 3, 4, 4, 3, 5};
    return c;
}

// The stored bounds are what fit receives, min and max what it must leave in their place. A stored
// bound is ignored where the matching flag takes it from the data, except that run mode 0 lets a
// larger stored maximum stand.
struct LinearCase {
    const char* name;
    int16_t runMode;
    bool minFromData, maxFromData;
    std::vector<float> data;
    float storedMin, storedMax;
    float min, max;
    int16_t count, grids, labels;
};

void PrintTo(const LinearCase& c, std::ostream* os) { *os << c.name; }

class LinearAxisTest : public testing::TestWithParam<LinearCase> { };

TEST_P(LinearAxisTest, SnapsTheBoundsAndPicksTheRange)
{
    const LinearCase& c = GetParam();
    float min = c.storedMin, max = c.storedMax;
    // fit overwrites min and max, so they are copies of the stored bounds and not the case's own
    // fields.
    const AxisTicks ticks =
        AxisRange::fit({c.runMode, c.minFromData, c.maxFromData, 0, &c.data}, min, max, pageLists());
    EXPECT_FLOAT_EQ(min, c.min);
    EXPECT_FLOAT_EQ(max, c.max);
    EXPECT_EQ(ticks.count, c.count);
    EXPECT_EQ(ticks.gridDivisions, c.grids);
    EXPECT_EQ(ticks.labelDivisions, c.labels);
    // count is the number of intervals, so there is one tick value more. The size is asserted
    // first, because front() on an empty vector is undefined.
    ASSERT_EQ(ticks.values.size(), size_t(c.count) + 1);
    EXPECT_FLOAT_EQ(ticks.values.front(), c.min);
}

// Minima snap down and maxima up, and a value already in the list stays. Data of 2.7 and 3.2 give
// 2.5 to 3.5; that width of 1 is the second entry, with 10 ticks and 5 labels. Beyond the lists
// the nearest end is taken: 250 becomes 100.
INSTANTIATE_TEST_SUITE_P(
    PageLists, LinearAxisTest,
    testing::Values(
        LinearCase{"load maximum 0.52 snaps up to 1", -1, false, true, {0.1f, 0.52f, 0.3f}, 0, 0, 0, 1, 10, 1, 5},
        LinearCase{"settlement maximum 3.2 snaps up to 3.5", -1, false, true, {3.2f}, 0, 0, 0, 3.5f, 7, 1, 7},
        LinearCase{"data below the first minimum", -1, true, true, {-0.3f, 0.8f}, 0, 0, 0, 1, 10, 1, 5},
        LinearCase{"data above the last minimum", -1, false, true, {250}, 0, 0, 0, 100, 10, 1, 5},
        LinearCase{"stored range wider than the widest", 0, false, false, {0}, 0, 500, 0, 100, 10, 1, 5},
        LinearCase{"stored range of 0 takes the narrowest", 0, false, false, {0}, 0, 0, 0, 0.5f, 10, 1, 5},
        LinearCase{"minimum 2.7 snaps down to 2.5", -1, true, false, {2.7f}, 0, 3, 2.5f, 3, 10, 1, 5},
        LinearCase{"minimum exactly 3 stays", -1, true, false, {3}, 0, 4, 3, 4, 10, 1, 5},
        LinearCase{"maximum exactly 1 stays", -1, false, true, {1}, 0, 0, 0, 1, 10, 1, 5},
        LinearCase{"maximum 1.0001 goes to 1.5", -1, false, true, {1.0001f}, 0, 0, 0, 1.5f, 6, 1, 3},
        LinearCase{"run mode 1 keeps the snapped maximum", 1, true, true, {2.7f, 3.2f}, 0, 0, 2.5f, 3.5f, 10, 1, 5},
        LinearCase{"run mode 0 widens the stored maximum only", 0, false, true, {3}, 0, 50, 0, 50, 10, 1, 5},
        LinearCase{"range 7 ticks every 0.7", 0, false, false, {0}, 0, 7, 0, 7, 10, 1, 5}),
    CaseName());

TEST(LinearAxisTicksTest, AccumulatesTheStepInSinglePrecision)
{
    const std::vector<float> data{0.52f};
    float min = 0, max = 0;
    const AxisTicks ticks = AxisRange::fit({-1, false, true, 0, &data}, min, max, pageLists());
    // The range 0 to 1 has 10 ticks, a step of 0.1. The expected values are built by repeated
    // addition in float and compared exactly; k * 0.1f would differ in the last bits for some k.
    float expected = 0;
    for (size_t k = 0; k < ticks.values.size(); ++k) {
        EXPECT_EQ(ticks.values[k], expected) << k;
        expected = expected + 0.1f;
    }
}

TEST(LinearAxisTicksTest, ATickCountOfZeroGivesNoTicksButTheDivisions)
{
    // The maximum 0.52 snaps to 1, and width 1 is at index 1 of the lists, so the zero hits the
    // range that is picked. The bounds are still snapped and the label divisions still filled in.
    AxisCandidates lists = pageLists();
    (*lists.ticks)[1] = 0;
    const std::vector<float> data{0.52f};
    float min = 0, max = 0;
    const AxisTicks ticks = AxisRange::fit({-1, false, true, 0, &data}, min, max, lists);
    EXPECT_TRUE(ticks.values.empty());
    EXPECT_EQ(ticks.count, 0);
    EXPECT_EQ(ticks.labelDivisions, 5);
    EXPECT_FLOAT_EQ(max, 1);
}

TEST(LinearAxisTicksTest, IncompleteListsLeaveTheBoundsAndGiveNoTicks)
{
    const std::vector<float> data{0.52f};
    for (int missing = 0; missing < 5; ++missing) {
        AxisCandidates lists = pageLists();
        // Pointers to the five optional lists, so that each pass can take away a different one.
        std::optional<std::vector<double>>* all[] = {&lists.minima, &lists.widths, &lists.ticks, &lists.grids,
                                                     &lists.labels};
        all[missing]->reset();
        // Complete lists would snap the maximum to 1 for the data value 0.52. A 7 that is still
        // there shows that fit gave up before touching the bounds.
        float min = 0, max = 7;
        const AxisTicks ticks = AxisRange::fit({-1, false, true, 0, &data}, min, max, lists);
        EXPECT_TRUE(ticks.values.empty()) << missing;
        EXPECT_EQ(max, 7) << missing;
    }
    // A list that is present but too short counts as incomplete too: the range 0 to 7 picks the
    // twelfth width, while three labels are left.
    AxisCandidates shortCounts = pageLists();
    shortCounts.labels->resize(3);
    float min = 0, max = 7;
    EXPECT_TRUE(AxisRange::fit({0, false, false, 0, &data}, min, max, shortCounts).values.empty());
}

TEST(LinearAxisTicksTest, AnEmptyDataListForADataBoundIsASubscriptError)
{
    const std::vector<float> none;
    float min = 0, max = 0;
    // A bound that is to come from the data needs at least one value. fit raises the error and
    // does not fall back on the stored bound.
    EXPECT_EQ(errorNumberOf([&] {
                  AxisRange::fit({-1, false, true, 0, &none}, min, max, pageLists());
              }),
              platform::err::SubscriptOutOfRange);
}

// Lists for a logarithmic axis. The widths stay unset, which a linear axis would not accept, and
// the other lists hold a single entry that selects a mode: 1 for decades, 10 for the marks within
// each decade, 0 for a single tick.
AxisCandidates logLists(double tickMode, double grids, double labels)
{
    AxisCandidates c;
    c.minima = std::vector<double>{0.1, 1, 10, 100, 1000, 10000};
    c.ticks = std::vector<double>{tickMode};
    c.grids = std::vector<double>{grids};
    c.labels = std::vector<double>{labels};
    return c;
}

// Bounds are given as plain values, ticks and grid positions as their base 10 logarithms, so a
// stored minimum of 0.1 starts at -1.
struct LogCase {
    const char* name;
    double tickMode, grids, labels;
    float storedMin, storedMax;
    std::vector<float> ticks;
    std::vector<float> gridPositions;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class LogarithmicAxisTest : public testing::TestWithParam<LogCase> { };

TEST_P(LogarithmicAxisTest, PlacesTicksAtDecadesOrMarks)
{
    const LogCase& c = GetParam();
    const std::vector<float> data{0};
    float min = c.storedMin, max = c.storedMax;
    const AxisTicks ticks =
        AxisRange::fit({0, false, false, 1, &data}, min, max, logLists(c.tickMode, c.grids, c.labels));
    ASSERT_EQ(ticks.values.size(), c.ticks.size());
    for (size_t i = 0; i < c.ticks.size(); ++i)
        EXPECT_NEAR(ticks.values[i], c.ticks[i], 1e-5) << i;
    // One less than the number of positions, but not below 0: neither a single tick nor an empty
    // list has an interval.
    EXPECT_EQ(ticks.count, std::max(0, int(c.ticks.size()) - 1));
    ASSERT_EQ(ticks.gridPositions.size(), c.gridPositions.size());
    for (size_t i = 0; i < c.gridPositions.size(); ++i)
        EXPECT_NEAR(ticks.gridPositions[i], c.gridPositions[i], 1e-5) << i;
}

// Logarithms of 2 to 9 rounded to five decimals. The rounding error is at most 0.000005, within
// the tolerance of 0.00001 used above.
const float l2 = 0.30103f, l3 = 0.47712f, l4 = 0.60206f, l5 = 0.69897f, l6 = 0.77815f, l7 = 0.84510f, l8 = 0.90309f,
            l9 = 0.95424f;

// Repeated positions are intended. The decades from 1 to 1000 are 0, 1, 2, 3, and the upper bound
// follows once more as 3. With marks, a decade runs from its start to its end, so the 1 between
// two decades appears twice, which makes 20 positions for 1 to 100.
INSTANTIATE_TEST_SUITE_P(
    Modes, LogarithmicAxisTest,
    testing::Values(
        LogCase{"decades 1 to 1000", 1, 1, 1, 1, 1000, {0, 1, 2, 3, 3}, {0, 1, 2, 3, 3}},
        LogCase{"decades 0.1 to 100", 1, 1, 1, 0.1f, 100, {-1, 0, 1, 2, 2}, {-1, 0, 1, 2, 2}},
        LogCase{"single tick", 0, 0, 0, 10, 1000, {1}, {1}},
        LogCase{
            "marks of one decade with decade grid", 10, 1, 1, 1, 10, {0, l2, l3, l4, l5, l6, l7, l8, l9, 1}, {0, 1, 1}},
        LogCase{"marks of two decades",
                10,
                10,
                10,
                1,
                100,
                {0, l2,     l3,     l4,     l5,     l6,     l7,     l8,     l9,     1,
                 1, 1 + l2, 1 + l3, 1 + l4, 1 + l5, 1 + l6, 1 + l7, 1 + l8, 1 + l9, 2},
                {0, l2,     l3,     l4,     l5,     l6,     l7,     l8,     l9,     1,
                 1, 1 + l2, 1 + l3, 1 + l4, 1 + l5, 1 + l6, 1 + l7, 1 + l8, 1 + l9, 2}},
        LogCase{"unknown tick mode", 3, 1, 1, 1, 100, {}, {}}),
    CaseName());

TEST(LogarithmicAxisBoundsTest, SnapsStoredBoundsToTheCandidates)
{
    const std::vector<float> data{0};
    // Both bounds lie between candidates: 3 goes down to 1 and 300 goes up to 1000, so the stored
    // range stays inside the axis.
    float min = 3, max = 300;
    AxisRange::fit({0, false, false, 1, &data}, min, max, logLists(1, 1, 1));
    EXPECT_FLOAT_EQ(min, 1);
    EXPECT_FLOAT_EQ(max, 1000);
}

TEST(LogarithmicAxisBoundsTest, DataBeyondTheLastCandidateStopsAtIt)
{
    const std::vector<float> data{5, 50000};
    float min = 0, max = 0;
    // The smallest value, 5, goes down to 1, while 50000 has no candidate above it and ends at
    // 10000. The decades 0 to 4 and the repeated end make six positions, so the count is 5.
    const AxisTicks ticks = AxisRange::fit({-1, true, true, 1, &data}, min, max, logLists(1, 1, 1));
    EXPECT_FLOAT_EQ(min, 1);
    EXPECT_FLOAT_EQ(max, 10000);
    EXPECT_EQ(ticks.count, 5);
}

TEST(LogarithmicAxisBoundsTest, AMinimumOfZeroGivesNoTicks)
{
    AxisCandidates lists = logLists(10, 10, 10);
    // A candidate of 0 lets the minimum stay at 0, which has no logarithm and so no place on the
    // axis.
    lists.minima = std::vector<double>{0, 1, 10};
    const std::vector<float> data{0};
    float min = 0, max = 10;
    const AxisTicks ticks = AxisRange::fit({0, false, false, 1, &data}, min, max, lists);
    EXPECT_TRUE(ticks.values.empty());
    EXPECT_TRUE(ticks.gridPositions.empty());
}

TEST(Log10Test, IsZeroForZeroAndNegativeValues)
{
    // The result 0 is also the logarithm of 1, so a caller has to test the value itself to tell
    // the two apart.
    EXPECT_EQ(AxisRange::LOG10(0), 0);
    EXPECT_EQ(AxisRange::LOG10(-5), 0);
    EXPECT_FLOAT_EQ(AxisRange::LOG10(1000), 3);
}

} // namespace
