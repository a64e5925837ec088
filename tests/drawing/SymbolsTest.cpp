/*
 * Tests the engineering symbols at two levels. The free functions return strokes and arrows as
 * plain geometry, which is checked by count, position and length. The clsGRAFIK methods draw such
 * symbols on a recording surface, where the fixture's scale of one world unit per millimetre lets
 * expected page positions be worked out by hand. Load areas also read and write the figure's
 * stored scale, so those tests look at the settings as well.
 */
#include "FigureFixture.h"

#include "drawing/EngineeringSymbols.h"

#include <cmath>

using namespace drawing;
using Kind = RecordingSurface::Operation::Kind;

namespace {

double length(const Segment& s) { return std::hypot(s.second.x() - s.first.x(), s.second.y() - s.first.y()); }

TEST(GroundHatching, SixStrokesPerRepetitionAlongTheGround)
{
    // The third argument counts the repetitions; 0 gives no strokes at all.
    EXPECT_TRUE(groundHatching({0, 0}, 10, 0, 0, true, 1, 1, true).empty());
    const std::vector<Segment> strokes = groundHatching({0, 0}, 10, 1, 0, true, 1, 1, true);
    ASSERT_EQ(strokes.size(), 6u);
    // The final stroke ends where the next repetition would start: 2 * sqrt(2) * 10 along the ground.
    EXPECT_NEAR(strokes[5].second.x(), 28.284, 1e-3);
    EXPECT_NEAR(strokes[5].second.y(), 0, 1e-3);
}

TEST(LevelTriangle, StandsOnItsTipUnderItsLevelLine)
{
    const std::vector<Segment> lines = levelTriangle({50, 50}, 3, 0, true, 0);
    // Two pieces of level line, three triangle edges, and two marks of two pieces each.
    ASSERT_EQ(lines.size(), 2u + 3 + 4);
    EXPECT_NEAR(length(lines[0]) + length(lines[1]), 6, 1e-4); // the level line
    EXPECT_NEAR(lines[3].first.y(), 47, 1e-4);                 // the top edge 3 mm above the tip
    EXPECT_NEAR(length(lines[3]), 6, 1e-4);
    // The marks lie below the tip by a quarter and a half of the triangle's height: 0.75 and 1.5
    // for a height of 3.
    EXPECT_NEAR(lines[5].first.y(), 50.75, 1e-4); // the first mark
    EXPECT_NEAR(length(lines[5]) + length(lines[6]), 4.5, 1e-4);
    EXPECT_NEAR(lines[7].first.y(), 51.5, 1e-4);
    EXPECT_NEAR(length(lines[7]) + length(lines[8]), 1.5, 1e-4);
    EXPECT_EQ(levelTriangle({50, 50}, 3, 0, false, 4).size(), 5u);
    // A last argument of 3 adds 68 strokes to the five of the bare triangle, whereas 4 adds none.
    EXPECT_EQ(levelTriangle({50, 50}, 3, 0, false, 3).size(), 5u + 68);
}

TEST(SectionForce, ADoubleArrowAcrossOrBesideTheSection)
{
    // With the last argument false only the section line itself is returned, without shaft or
    // heads.
    EXPECT_EQ(sectionForce({0, 0}, {10, 0}, 6, 1, false).lines.size(), 1u);
    const SymbolStrokes across = sectionForce({0, 0}, {10, 0}, 6, 1, true);
    ASSERT_EQ(across.lines.size(), 2u);
    // Across the section the shaft passes through its middle, x = 5, with the full length of 6.
    EXPECT_NEAR(across.lines[1].first.x(), 5, 1e-5);
    EXPECT_NEAR(std::abs(across.lines[1].second.y() - across.lines[1].first.y()), 6, 1e-5);
    EXPECT_EQ(across.arrows.size(), 2u);
    const SymbolStrokes along = sectionForce({0, 0}, {10, 0}, 6, 3, true);
    // Codes 2 and 3 give the same lines.
    EXPECT_EQ(along.lines, sectionForce({0, 0}, {10, 0}, 6, 2, true).lines);
    EXPECT_NEAR(along.lines[1].first.y(), -1.25, 1e-5); // left of the section as seen along it
}

// A figure whose world is the page shifted by its 10 mm margins, y growing downwards.
class SymbolFigureTest : public FigureFixture {
protected:
    SymbolFigureTest()
    {
        // The 145 x 75 mm page less its margins leaves 125 x 55 mm, the same numbers as the
        // ranges, so both scales are 1.
        storeSettings(1, -1, 10, 10, 10, 10, 0, 125, 0, 55, 1, 1);
        scaleWithoutAxes(figure);
    }
    clsGRAFIK figure;
    // A level member 40 mm long; the margins put it on the page from (20, 50) to (60, 50).
    const std::array<float, 2> x{10, 50}, y{40, 40};
};

TEST_F(SymbolFigureTest, AMissingScaleIsDerivedAndStored)
{
    const Loads loads{{{10, 20}, {0, 0}, {0, 0}, {0, 0}}};
    // The larger end load, 20, is to be drawn 15 mm high.
    EXPECT_FLOAT_EQ(loadScale(loads), 20.0f / 15);
    figure.LASTFLAECHEN(x, y, loads, 4);
    EXPECT_NEAR(*stored("MSP"), 20.0 / 15, 1e-6);

    // The member, five arrows and the outline of the first area in light red, then the second.
    const auto lines = drawn(Kind::Segment);
    // front() and the dereferenced maximum below need at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().color, 255);
    const auto tallest = std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::abs(a.to.y() - a.from.y()) < std::abs(b.to.y() - b.from.y());
    });
    EXPECT_NEAR(std::abs(tallest->to.y() - tallest->from.y()), 15, 1e-3);
    // The second area is drawn last and leaves its colour set, even though its loads are all 0.
    EXPECT_EQ(surface.ForeColor(), 128);
    const LoadAreas areas = loadAreas({0, 0}, {40, 0}, loads, 4);
    // Four intervals have five ends, each with an arrow, and loads of 0 still get theirs.
    EXPECT_EQ(areas.first.arrows.size(), 5u);
    EXPECT_EQ(areas.second.arrows.size(), 5u);
}

TEST_F(SymbolFigureTest, NoLoadsOrNoIntervalsDrawNothingForTheAreasAndShowNoBox)
{
    // Without loads there is nothing to derive a scale from, so the column stays empty and even
    // the member is left out.
    figure.LASTFLAECHEN(x, y, Loads{}, 4);
    EXPECT_TRUE(surface.operations().empty());
    EXPECT_EQ(stored("MSP"), std::nullopt);

    figure.LASTFLAECHEN(x, y, Loads{{{10, 20}, {0, 0}, {0, 0}, {0, 0}}}, 0);
    EXPECT_EQ(drawn(Kind::Segment).size(), 1u); // the member only
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(SymbolFigureTest, ANegativeIntervalCountDrawsTheOutlinesWithoutArrows)
{
    // 15 mm for the larger end's total of 20 + 10.
    figure.LASTFLAECHEN(x, y, Loads{{{10, 20}, {0, 0}, {5, 10}, {0, 0}}}, -1);
    const auto lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::pair<QPointF, QPointF>> expected{{{20, 50}, {60, 50}},    // the member
                                                            {{20, 45}, {60, 40}},    // the first outline
                                                            {{20, 42.5}, {60, 35}}}; // the second on it
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].from.x(), expected[i].first.x(), 1e-3) << i;
        EXPECT_NEAR(lines[i].from.y(), expected[i].first.y(), 1e-3) << i;
        EXPECT_NEAR(lines[i].to.x(), expected[i].second.x(), 1e-3) << i;
        EXPECT_NEAR(lines[i].to.y(), expected[i].second.y(), 1e-3) << i;
    }
    EXPECT_EQ(lines[1].color, 255);
    EXPECT_EQ(lines[2].color, 128);
}

TEST_F(SymbolFigureTest, TheLevelTriangleGivesTheCallerItsMillimetres)
{
    // A variable and not a literal, because the method hands the height back through it.
    float height = 3;
    figure.KOTENDREIECK(50, 20, height, 0, 0, 0);
    EXPECT_FLOAT_EQ(height, 3); // one world unit per millimetre
    EXPECT_EQ(drawn(Kind::Segment).size(), 5u);
}

TEST_F(SymbolFigureTest, HatchingAndSectionForceDrawThroughTheFiguresLines)
{
    figure.GELAENDESCHRAFFUR(20, 20, 5, 1, 0, 2);
    EXPECT_EQ(drawn(Kind::Segment).size(), 6u);

    // Drops the hatching strokes, so that only the section force is counted below.
    surface.clearRecord();
    figure.SCHNITTKRAFT(20, 30, 40, 30, 6, 1, 1);
    const auto lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 2u + 2 * 3); // section, shaft and two heads
    for (const auto& line : lines)
        EXPECT_EQ(line.color, 128 * 256);
    EXPECT_EQ(surface.ForeColor(), 128 * 256);
}

} // namespace
