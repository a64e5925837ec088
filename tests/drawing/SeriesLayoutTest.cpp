/*
 * Checks the geometry behind a drawn series without a surface or a database: the points a choice
 * picks, the segments that join them, the place of the label, and the arrows and colours. Tables
 * of named cases cover the choices, line forms and arrow heads, and single tests cover the limits,
 * where a result is either empty or an error number. Coordinates are page millimetres with y
 * growing downwards, so a larger y lies lower.
 */
#include "drawing/SeriesLayout.h"
#include "drawing/ArrowHead.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace SeriesLayout = drawing::SeriesLayout;
using drawing::Segment;

namespace {

struct ChoiceCase {
    std::string name;
    int count;
    // From 2 upwards this is how many points to spread over the series. The other values are
    // codes: 1 for the final point, -1 for the first, -2 for all of them and 0 for none.
    int16_t choice;
    std::vector<int> chosen;
};

class ChosenPointsTest : public testing::TestWithParam<ChoiceCase> { };

TEST_P(ChosenPointsTest, WalksTheSeries)
{
    EXPECT_EQ(SeriesLayout::chosenPoints(GetParam().count, GetParam().choice), GetParam().chosen);
}

// The step is (count - 1) / (choice - 1), rounded with halves to even. Three of eleven step by 5.
// Three of ten step by 4.5, rounded to 4, and so miss the final point 9. Six of ten step by 1.8,
// rounded to 2, and find five points, since the sixth would lie past the end.
INSTANTIATE_TEST_SUITE_P(Switches, ChosenPointsTest,
                         testing::Values(ChoiceCase{"three of eleven", 11, 3, {0, 5, 10}},
                                         ChoiceCase{"three of ten rounds the step to even", 10, 3, {0, 4, 8}},
                                         ChoiceCase{"six of ten", 10, 6, {0, 2, 4, 6, 8}},
                                         ChoiceCase{"as many as points", 4, 4, {0, 1, 2, 3}},
                                         ChoiceCase{"more than points", 3, 5, {0, 1, 2}},
                                         ChoiceCase{"both ends", 2, 2, {0, 1}},
                                         ChoiceCase{"both ends of one point", 1, 2, {0}},
                                         ChoiceCase{"first", 5, -1, {0}}, ChoiceCase{"final", 5, 1, {4}},
                                         ChoiceCase{"every point", 4, -2, {0, 1, 2, 3}}, ChoiceCase{"none", 4, 0, {}}),
                         CaseName());

struct FormCase {
    std::string name;
    int16_t form;
    std::vector<Segment> lines;
};

Segment seg(double x1, double y1, double x2, double y2) { return {QPointF(x1, y1), QPointF(x2, y2)}; }

// Three points and a base point on the page.
const std::vector<QPointF> kPoints{{10, 50}, {20, 30}, {40, 40}};
// Lies left of and below the three points, so a form's closing line at x = 5 or y = 60 can be told
// from its steps.
const QPointF kBase(5, 60);

class FormTest : public testing::TestWithParam<FormCase> { };

TEST_P(FormTest, JoinsThreePoints)
{
    // The null pointer means no switches. The lists are compared element by element, so the order
    // of the segments matters too.
    EXPECT_EQ(SeriesLayout::lines(GetParam().form, kPoints, kBase, nullptr), GetParam().lines);
}

// Inner edges lie halfway between neighbouring y values: 40 between 50 and 30, 35 between 30 and
// 40. The last edge goes the same half distance past the final point, 40 + 5 = 45.
const std::vector<Segment> kSideways{seg(5, 60, 10, 60),  seg(10, 60, 10, 40), seg(20, 30, 20, 40), seg(20, 30, 20, 35),
                                     seg(10, 40, 20, 40), seg(20, 35, 40, 35), seg(40, 35, 40, 45), seg(40, 45, 5, 45)};

// Form 1 does across what form 2 does down: its edges are 15 and 30, halfway between the x values,
// and the last is 40 + 10 = 50. Form 8 shares the inner edges of form 2 but starts and ends at the
// heights of the points themselves, 50 and 40.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormTest,
    testing::Values(FormCase{"0 polyline", 0, {seg(10, 50, 20, 30), seg(20, 30, 40, 40)}},
                    FormCase{"1 bars on the base line",
                             1,
                             {seg(5, 60, 5, 50), seg(5, 50, 15, 50), seg(20, 30, 15, 30), seg(20, 30, 30, 30),
                              seg(15, 50, 15, 30), seg(30, 30, 30, 40), seg(30, 40, 50, 40), seg(50, 40, 50, 60)}},
                    FormCase{"2 bars from the side", 2, kSideways}, FormCase{"3 dots only", 3, {}},
                    FormCase{"4 closed staircase vertical first",
                             4,
                             {seg(5, 60, 5, 50), seg(5, 50, 10, 50), seg(10, 50, 10, 30), seg(10, 30, 20, 30),
                              seg(20, 30, 20, 40), seg(20, 40, 40, 40), seg(40, 40, 40, 60)}},
                    FormCase{"5 closed staircase horizontal first",
                             5,
                             {seg(5, 60, 10, 60), seg(10, 60, 10, 50), seg(10, 50, 20, 50), seg(20, 50, 20, 30),
                              seg(20, 30, 40, 30), seg(40, 30, 40, 40), seg(40, 40, 5, 40)}},
                    FormCase{"6 open staircase",
                             6,
                             {seg(5, 60, 10, 50), seg(10, 50, 10, 30), seg(10, 30, 20, 30), seg(20, 30, 20, 40),
                              seg(20, 40, 40, 40)}},
                    FormCase{"7 as 2", 7, kSideways},
                    FormCase{"8 layered profile",
                             8,
                             {seg(5, 50, 10, 50), seg(10, 50, 10, 40), seg(10, 40, 20, 40), seg(20, 40, 20, 30),
                              seg(20, 30, 20, 35), seg(20, 35, 40, 35), seg(40, 35, 40, 40), seg(40, 40, 5, 40)}},
                    FormCase{"9 nothing", 9, {}}),
    CaseName());

TEST(SeriesLines, SwitchesDrawOnlyTheSegmentsWhoseSwitchIsTheNumberOne)
{
    const std::vector<QPointF> four{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // Four points have three segments, so three switches are needed. A switch of -1 counts as off.
    const std::vector<double> oneOffOne{1, 0, 1}, platformTrue{-1, -1, -1};
    EXPECT_EQ(SeriesLayout::lines(0, four, {}, &oneOffOne), (std::vector<Segment>{seg(0, 0, 1, 1), seg(2, 2, 3, 3)}));
    EXPECT_TRUE(SeriesLayout::lines(0, four, {}, &platformTrue).empty());
    // One segment from the base point and two for each of the three steps make seven.
    EXPECT_EQ(SeriesLayout::lines(6, four, {}, &platformTrue).size(), 7u); // other forms ignore them

    // The second segment finds no switch; this raises an error and is not taken as off.
    const std::vector<double> tooShort{1};
    EXPECT_EQ(errorNumberOf([&] { SeriesLayout::lines(0, four, {}, &tooShort); }), platform::err::SubscriptOutOfRange);
}

TEST(SeriesLines, BarFormsNeedTwoPointsAndStaircasesDoNot)
{
    const std::vector<QPointF> one{{10, 10}};
    // A bar's width comes from the distance to a neighbour, which a single point does not have.
    for (const int16_t form : {1, 2, 7, 8})
        EXPECT_EQ(errorNumberOf([&] { SeriesLayout::lines(form, one, kBase, nullptr); }),
                  platform::err::SubscriptOutOfRange)
            << form;
    // The open staircase still has its line from the base point to the first point.
    EXPECT_EQ(SeriesLayout::lines(6, one, kBase, nullptr), (std::vector<Segment>{seg(5, 60, 10, 10)}));
    EXPECT_TRUE(SeriesLayout::lines(0, one, kBase, nullptr).empty());
}

TEST(SeriesLabel, PlacesTheLabelByPosition)
{
    const std::vector<QPointF> five{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 10}};
    // Dereferences the optional, so it may be used just for positions that yield a label; the
    // empty results are checked on the function itself.
    const auto label = [&](int16_t position) { return *SeriesLayout::label(position, five); };
    // 2 mm right of the final point (40, 10). Position 14 shares this anchor and differs in ary.
    EXPECT_EQ(label(3).anchor, QPointF(42, 10));
    EXPECT_EQ(label(3).arx, 0);
    EXPECT_EQ(label(3).ary, 1);
    EXPECT_EQ(label(14).anchor, QPointF(42, 10));
    EXPECT_EQ(label(14).ary, 2);
    EXPECT_EQ(label(9).anchor, QPointF(-2, 0));
    EXPECT_EQ(label(10).anchor, QPointF(25, 0)); // the segment from point 2 to point 3
    // Position 0 takes the middle of the last segment, from (30, 0) to (40, 10), and follows its
    // slope.
    EXPECT_EQ(label(0).anchor, QPointF(35, 5));
    EXPECT_EQ(label(0).angle, -45); // falling to the right on the page
    EXPECT_FALSE(SeriesLayout::label(15, five));
    EXPECT_FALSE(SeriesLayout::label(5, {QPointF(1, 1)}));
    // Angles count upwards on the page, against the direction of y: a line straight up is 90
    // degrees.
    EXPECT_EQ(SeriesLayout::segmentAngle({5, 10}, {5, 0}), 90);
    EXPECT_EQ(SeriesLayout::segmentAngle({0, 0}, {10, -10}), 45);
}

TEST(SeriesArrows, PutsHeadsOnTheChosenSegments)
{
    const std::vector<QPointF> three{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(SeriesLayout::arrows(1, three), (std::vector<Segment>{seg(1, 0, 2, 0)}));
    // The added arrow runs from point 1 back to point 0, so its head sits on the start of the
    // series. Choice 6 puts both directions on each segment.
    EXPECT_EQ(SeriesLayout::arrows(3, three), (std::vector<Segment>{seg(1, 0, 2, 0), seg(1, 0, 0, 0)}));
    EXPECT_EQ(SeriesLayout::arrows(6, three),
              (std::vector<Segment>{seg(0, 0, 1, 0), seg(1, 0, 0, 0), seg(1, 0, 2, 0), seg(2, 0, 1, 0)}));
    EXPECT_TRUE(SeriesLayout::arrows(1, {QPointF(0, 0)}).empty());
    EXPECT_TRUE(SeriesLayout::arrows(7, three).empty());
}

struct ArrowCase {
    std::string name;
    QPointF tail, tip, first, second;
};

class ArrowHeadTest : public testing::TestWithParam<ArrowCase> { };

TEST_P(ArrowHeadTest, EndsTheBarbs)
{
    const ArrowCase& c = GetParam();
    const auto barbs = drawing::arrowBarbs(float(c.tail.x()), float(c.tail.y()), float(c.tip.x()), float(c.tip.y()));
    // Stops before the optional is dereferenced below.
    ASSERT_TRUE(barbs);
    EXPECT_NEAR(barbs->first.x(), c.first.x(), 5e-4);
    EXPECT_NEAR(barbs->first.y(), c.first.y(), 5e-4);
    EXPECT_NEAR(barbs->second.x(), c.second.x(), 5e-4);
    EXPECT_NEAR(barbs->second.y(), c.second.y(), 5e-4);
}

// The barbs are 2.5 mm long at 15 degrees to the shaft: 10 - 2.5 cos 15° = 7.585 and 2.5 sin 15° =
// 0.647. For the 4 mm arrow they are 2 mm long, which gives 2.068 and 0.518. At exactly 5 mm both
// rules give 2.5.
INSTANTIATE_TEST_SUITE_P(Arrows, ArrowHeadTest,
                         testing::Values(ArrowCase{"rightwards", {0, 0}, {10, 0}, {7.585, -0.647}, {7.585, 0.647}},
                                         // Shorter than 5 mm: barbs half as long as the arrow.
                                         ArrowCase{"short", {0, 0}, {4, 0}, {2.068, -0.518}, {2.068, 0.518}},
                                         ArrowCase{"exactly five", {0, 0}, {0, 5}, {0.647, 2.585}, {-0.647, 2.585}},
                                         ArrowCase{"down the page", {0, 0}, {0, 10}, {0.647, 7.585}, {-0.647, 7.585}}),
                         CaseName());

// Tail and tip coincide, so there is no direction to turn the barbs from.
TEST(ArrowHead, AnArrowWithoutLengthHasNoHead) { EXPECT_FALSE(drawing::arrowBarbs(3, 4, 3, 4)); }

// Colours are red + 256 * green + 65536 * blue. The 0 for type 7 is black, a real colour, and must
// stay distinct from the empty result for type 8.
TEST(SeriesColours, TakeTheSymbolsColourOrNone)
{
    EXPECT_EQ(SeriesLayout::colourOf(0), 128 * 65536);
    EXPECT_EQ(SeriesLayout::colourOf(5), 255 * 256);
    EXPECT_EQ(SeriesLayout::colourOf(7), 0);
    EXPECT_FALSE(SeriesLayout::colourOf(8));
}

} // namespace
