/*
 * Checks the rules that tell the curves of several records apart in one diagram, and the range
 * their axis needs. Symbols follow from a record's position, segment styles from its loads and the
 * style carried over from the record before, and cycle styles from the cycle number. The range
 * grows from zero with the values it is given.
 */
#include "pages/multiple/RecordCurves.h"
#include "pages/CurveStyles.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using pages::dottedLine;
using pages::solidLine;

// Positions count from 1 and the type is the remainder of position - 1 by 7: 43 gives 42 mod 7 =
// 0, 100 gives 99 mod 7 = 1.
TEST(RecordSymbols, SevenTypesInTurnForAnyNumberOfRecords)
{
    for (const auto& [position, type] :
         std::vector<std::pair<int, int16_t>>{{1, 0}, {2, 1}, {7, 6}, {8, 0}, {42, 6}, {43, 0}, {50, 0}, {100, 1}})
        EXPECT_EQ(pages::recordSymbol(position), type) << position;
}

// carried is the style in force before the first segment. A record of n loads has n - 1 segments,
// so styles is one shorter than loads.
struct SegmentCase {
    std::string name;
    std::vector<float> loads;
    int16_t carried;
    std::vector<int16_t> styles;
};

void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }

class CarriedSegmentStyles : public testing::TestWithParam<SegmentCase> { };

TEST_P(CarriedSegmentStyles, FollowTheLoadAndCarryOverAtEqualLoads)
{
    EXPECT_EQ(pages::carriedSegmentStyles(GetParam().loads, GetParam().carried), GetParam().styles);
}

// A rise gives solid, a fall dotted, and equal loads keep the style before them. Loads 0.1, 0.1,
// 0.2, 0.2 after dotted thus give dotted, solid, solid.
INSTANTIATE_TEST_SUITE_P(
    Records, CarriedSegmentStyles,
    testing::Values(SegmentCase{"rising after a dotted record", {0.1f, 0.2f, 0.3f}, dottedLine, {solidLine, solidLine}},
                    SegmentCase{"falling after a solid record", {0.3f, 0.2f}, solidLine, {dottedLine}},
                    SegmentCase{"equal start keeps the previous record's dotted style",
                                {0.1f, 0.1f, 0.2f, 0.2f},
                                dottedLine,
                                {dottedLine, solidLine, solidLine}},
                    SegmentCase{
                        "equal loads throughout keep it", {0.2f, 0.2f, 0.2f}, dottedLine, {dottedLine, dottedLine}},
                    SegmentCase{"one stage has no segment", {0.2f}, dottedLine, {}}),
    CaseName());

TEST(OverlaidCycleStyles, EvenSolidAndOddDottedUpToTwentyHigherOnesNone)
{
    EXPECT_EQ(pages::overlaidCycleStyle(0), solidLine);
    EXPECT_EQ(pages::overlaidCycleStyle(1), dottedLine);
    EXPECT_EQ(pages::overlaidCycleStyle(11), dottedLine);
    EXPECT_EQ(pages::overlaidCycleStyle(19), dottedLine);
    // 20 is the last cycle with a style; beyond it, and below 0, there is none, whether even or
    // odd.
    EXPECT_EQ(pages::overlaidCycleStyle(20), solidLine);
    EXPECT_EQ(pages::overlaidCycleStyle(21), std::nullopt);
    EXPECT_EQ(pages::overlaidCycleStyle(22), std::nullopt);
    EXPECT_EQ(pages::overlaidCycleStyle(-1), std::nullopt);
}

TEST(RangeWithZero, AlwaysHoldsZero)
{
    pages::RangeWithZero positive;
    // The largest value stands in the middle, so taking the last one as the maximum would fail.
    positive.include({0.5f, 3.2f, 1});
    EXPECT_EQ(positive.minimum, 0);
    EXPECT_EQ(positive.maximum, 3.2f);
    pages::RangeWithZero negative;
    negative.include({-0.02f, -0.01f});
    EXPECT_EQ(negative.minimum, -0.02f);
    EXPECT_EQ(negative.maximum, 0);
}

} // namespace
