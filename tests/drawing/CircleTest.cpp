/*
 * Checks how circles and arcs are cut to the plot area and drawn. The first tests take the
 * geometry alone: directions, crossings with border lines, chord angles and the plan of arcs that
 * stay inside. The tests on CircleTest then call KREIS on a scaled figure and look at the
 * operations the recording surface received, or at the message box and an empty surface. Page y
 * grows downwards while the planned arcs count their angles with y upwards, so the signs differ
 * between the helpers.
 */
#include "FigureFixture.h"

#include "drawing/CircleArcs.h"
#include "drawing/PageAngles.h"
#include "support/CaseName.h"

#include <cmath>
#include <numbers>

using namespace drawing;
using Kind = RecordingSurface::Operation::Kind;

namespace {

constexpr double kPi = std::numbers::pi;

struct DirectionCase {
    std::string name;
    float dx, dy;
    double angle;
};

class DirectionAngleTest : public testing::TestWithParam<DirectionCase> { };

TEST_P(DirectionAngleTest, TurnsFromXTowardsY)
{
    // The vector starts at (3, 4) and not at the origin, so a function that ignored its start
    // point would fail. Since page y grows downwards, a quarter turn points down the page.
    EXPECT_NEAR(directionAngle(3, 4, 3 + GetParam().dx, 4 + GetParam().dy), GetParam().angle, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Vectors, DirectionAngleTest,
                         testing::Values(DirectionCase{"right", 1, 0, 0}, DirectionCase{"down the page", 0, 1, kPi / 2},
                                         DirectionCase{"left", -1, 0, kPi}, DirectionCase{"up", 0, -1, 3 * kPi / 2},
                                         DirectionCase{"right and up", 1, -1, 7 * kPi / 4},
                                         DirectionCase{"no vector", 0, 0, 0}),
                         CaseName());

TEST(CircleCrossings, AMissingLineGivesNoneATangentTwoEqual)
{
    // The circle reaches from x = 5 to 15, so the line at 16 misses it and the one at 15 touches
    // it at y = 20 twice. The line at y = 23 lies 3 from the centre, which gives 4 to either side:
    // 6 and 14, the smaller first.
    const PageCircle circle{10, 20, 5};
    EXPECT_FALSE(crossingsWithVertical(circle, 16));
    EXPECT_EQ(crossingsWithVertical(circle, 15), (std::pair{20.0f, 20.0f}));
    EXPECT_EQ(crossingsWithHorizontal(circle, 23), (std::pair{6.0f, 14.0f}));
}

TEST(ChordAngles, TenDegreeStepsTheFinalOneShorter)
{
    const float quarter = kTwoPi - 1.5707964f; // world 90 degrees with y up
    // The result holds the end points of the chords, one more than there are chords: 90 degrees
    // make 9 chords and 10 angles. The angles may also run backwards, as from a full turn down to
    // 270 degrees here.
    EXPECT_EQ(chordAngles(kTwoPi, quarter).size(), 9u + 1);
    const std::vector<float> ninetyFive = chordAngles(0, 95 * kOneDegree);
    ASSERT_EQ(ninetyFive.size(), 10u + 1);
    EXPECT_NEAR(ninetyFive[10] - ninetyFive[9], 5 * kOneDegree, 1e-5);
    EXPECT_EQ(chordAngles(kTwoPi, 0).size(), 36u + 1);
    EXPECT_TRUE(chordAngles(1, 1).empty()); // an empty arc draws nothing
}

// A plot area of 200 x 100 mm from (10, 10).
const ClipRect kPlot{10, 210, 10, 110};

TEST(ArcPlan, ACircleAboutTheMiddleIsCutAtTheTopAndBottom)
{
    // The left and right borders are 100 from the centre and out of reach of the radius 70; the
    // top and bottom are 50 away and are crossed twice each. That leaves two arcs, with a at about
    // 45.6 degrees.
    const ArcPlan plan = planArcs({110, 60, 70}, kPlot, 0, kTwoPi, 1, 1);
    ASSERT_EQ(plan.arcs.size(), 2u);
    const double a = std::atan2(50.0, std::sqrt(70.0 * 70 - 50 * 50)); // a crossing seen from the centre
    EXPECT_NEAR(plan.arcs[0].start, 2 * kPi - a, 1e-5);                // the right arc, bottom to top
    EXPECT_NEAR(plan.arcs[0].end, a, 1e-5);
    EXPECT_NEAR(plan.arcs[1].start, kPi - a, 1e-5); // the left arc, top to bottom
    EXPECT_NEAR(plan.arcs[1].end, kPi + a, 1e-5);

    // Only the upper right quarter (world y up): of the right arc its upper half.
    const ArcPlan quarter = planArcs({110, 60, 70}, kPlot, 0, float(kPi / 2), 1, 1);
    ASSERT_EQ(quarter.arcs.size(), 1u);
    // The start may come as 0 or as a full turn, which are the same direction.
    EXPECT_NEAR(std::fmod(quarter.arcs[0].start, 2 * kPi), 0, 1e-5);
    EXPECT_NEAR(quarter.arcs[0].end, a, 1e-5);
}

TEST(ArcPlan, ACircleAboutTheTopLeftCornerDrawsTheQuarterInside)
{
    // With the centre on the corner, the part inside lies to the right and below. With y upwards
    // that is the quarter from 270 to 360 degrees.
    const ArcPlan plan = planArcs({10, 10, 5}, kPlot, 0, kTwoPi, 1, 1);
    ASSERT_EQ(plan.arcs.size(), 1u);
    EXPECT_NEAR(plan.arcs[0].start, 3 * kPi / 2, 1e-5);
    EXPECT_NEAR(plan.arcs[0].end, 2 * kPi, 1e-5);
}

TEST(ArcPlan, InsideOneCallOutsideNone)
{
    EXPECT_TRUE(planArcs({100, 50, 20}, kPlot, 0, kTwoPi, 1, 1).wholeCircle);
    // The final -1 turns the world's y axis over, so the half from 0 to 180 degrees lies below the
    // centre on the page and is planned as 180 to 360.
    const ArcPlan half = planArcs({100, 50, 20}, kPlot, 0, float(kPi), 1, -1);
    ASSERT_EQ(half.arcs.size(), 1u);
    EXPECT_NEAR(half.arcs[0].start, kPi, 1e-5);
    EXPECT_NEAR(half.arcs[0].end, 2 * kPi, 1e-5);
    const ArcPlan away = planArcs({500, 50, 20}, kPlot, 0, kTwoPi, 1, 1);
    EXPECT_TRUE(away.arcs.empty());
    EXPECT_FALSE(away.wholeCircle);
    // The corners of the plot area are about 111.8 from its centre, the root of 100² + 50². A
    // radius of 200 covers them and one of 100 does not.
    EXPECT_TRUE(plotAreaInsideCircle({110, 60, 200}, kPlot));
    EXPECT_FALSE(plotAreaInsideCircle({110, 60, 100}, kPlot));
}

// A figure whose plot area runs from 10 to 60 mm across and from 10 to 40 mm down.
class CircleTest : public FigureFixture {
protected:
    CircleTest()
    {
        storeSettings(1, 1, 10, 85, 10, 35, 0, 50, 0, 30, 1, 1);
        scaleWithoutAxes(figure);
    }
    drawing::clsGRAFIK figure;
};

TEST_F(CircleTest, AFullTurnEndsTheCallersEndAngleAt2Pi)
{
    // KREIS takes the end angle by reference and writes to it, so a variable is needed. Start and
    // end at 0 mean a full turn, and the 0 comes back as 2 pi.
    float end = 0;
    figure.KREIS(35, 25, 5, 0, end, 0, false, 0);
    EXPECT_EQ(end, kTwoPi);
    EXPECT_EQ(drawn(Kind::Circle).size(), 1u);

    // Chords: a quarter in world coordinates, 9 chords clipped like lines.
    float quarter = float(kPi / 2);
    figure.KREIS(25, 15, 10, 0, quarter, 0, true);
    EXPECT_EQ(drawn(Kind::Segment).size(), 9u);
}

TEST_F(CircleTest, ACircleOverTheTopAndBottomBordersIsDrawnAsItsTwoSideArcs)
{
    // The centre is 15 from the top and bottom borders and 25 from the sides, so a radius of 20
    // crosses just the former. The arcs keep the full circle's centre and radius and differ in
    // their angles.
    float end = 0;
    figure.KREIS(35, 25, 20, 0, end, 0, false, 0);
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    for (const auto& arc : arcs) {
        EXPECT_EQ(arc.from, QPointF(35, 25));
        EXPECT_EQ(arc.radius, 20);
    }
    EXPECT_TRUE(drawn(Kind::Circle).empty());
}

TEST_F(CircleTest, AnOddNumberOfCrossingsIsReportedAndNothingDrawn)
{
    dialogs.expectMessage("Ungerade Anzahl von Schnittpunkten des Kreises mit den Grenzen", "Bogen",
                          platform::Buttons::OKOnly, platform::Answer::OK);
    // Through the bottom-right corner, where single precision finds a crossing on one border
    // but not on the other.
    float end = 0;
    // An arc needs two ends, so an odd number of crossings cannot be paired. The coordinates are
    // exact single values, and rounding them could make the crossings even again.
    figure.KREIS(5.506902694702148f, 19.634807586669922f, 58.17420959472656f, 0, end, 0, false, 0);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(CircleTest, AnAngleThatStaysNegativeEndsTheCircle)
{
    dialogs.expectMessage("Winkel  H1 bzw. H2 < 0", "KREIS", platform::Buttons::OKOnly, platform::Answer::OK);
    storeSettings(1, -1, 10, 85, 10, 35, 0, 50, 0, 30, 1, 1);
    // The constructor scaled the figure with the earlier settings, so it is scaled again after the
    // change.
    figure.SKALEN(0);
    // 20 radians are more than three full turns. With the reversed axis the angle is still below 0
    // when KREIS tests it, so the box appears and nothing is drawn.
    float end = 20;
    figure.KREIS(35, 25, 5, 0, end, 0, false, 0);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(CircleTest, AnEmptyArcDrawsNothingAndAnEndlessOneIsAFailure)
{
    // Start and end are both 1, an arc of no length; unlike an end of 0 this is not taken as a
    // full turn.
    float same = 1;
    figure.KREIS(35, 25, 5, 1, same, 0, true, 0);
    EXPECT_TRUE(surface.operations().empty());

    // Chords beyond a 16-bit count: the box, and the call ends without drawing.
    dialogs.expectMessage("VB-Fehler: \nFehlerNr. 6\nÜberlauf", "KREIS", platform::Buttons::OKCancel,
                          platform::Answer::OK);
    // With a chord for every ten degrees, a 16-bit count ends at 32767 chords, about 910 turns,
    // which this angle exceeds by far.
    float far = 1e30f;
    figure.KREIS(35, 25, 5, 0, far, 0, true, 0);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(surface.operations().empty());
}

} // namespace
