/*
 * Checks the conversion between world values and page millimetres, the computation of axis scales,
 * and the clipping of lines and boxes. The first two parts share the public fields of FigureScale:
 * a test fills them in directly and then converts points or calls computeScales(), which
 * overwrites MX and MY. A scale is world units per millimetre, so a length on paper is the world
 * distance divided by the scale. Clipping keeps no state; LineClipper gets the rectangle with each
 * call and answers with an empty optional when nothing is left. Page y grows downwards throughout.
 */
#include "drawing/FigureScale.h"
#include "drawing/LineClipper.h"

#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

using drawing::ClipRect;
using drawing::FigureScale;
using drawing::LineClipper;

namespace {

// Builds a figure whose plot area is easy to compute by hand. Its left edge is 15 + 11 = 26 and
// its top edge 30 + 11 = 41. The x range of 1 at 0.01 per millimetre is 100 mm wide and the y
// range of 3 at 0.05 is 60 mm high, so the area ends at 126 and 101.
FigureScale figure(int16_t ox, int16_t oy)
{
    FigureScale s;
    s.EXDL = 15;
    s.EYDO = 30;
    s.RL = 11;
    s.RO = 11;
    s.OX = ox;
    s.OY = oy;
    s.XMIN = 0;
    s.XMAX = 1;
    s.YMIN = 0;
    s.YMAX = 3;
    s.MX = 0.01f;
    s.MY = 0.05f;
    return s;
}

struct TransformCase {
    int16_t ox, oy;
    float x, y;
    float xp, yp;
};

// GoogleTest finds this overload by argument type and uses it to describe a failing case; without
// it the message would show raw bytes.
void PrintTo(const TransformCase& c, std::ostream* os)
{
    *os << "x " << c.x << " y " << c.y << " OX " << c.ox << " OY " << c.oy;
}

// Only TEST_P uses this fixture. The plain TEST cases below share the name but derive from
// testing::Test, so they have no GetParam().
class TransformTest : public testing::TestWithParam<TransformCase> { };

TEST_P(TransformTest, MapsWorldToPageAndBack)
{
    const TransformCase& c = GetParam();
    const FigureScale s = figure(c.ox, c.oy);
    // The conversions return optionals, so this has to stop the test before they are dereferenced.
    ASSERT_TRUE(s.pageX(c.x) && s.pageY(c.y));
    EXPECT_NEAR(*s.pageX(c.x), c.xp, 1e-4);
    EXPECT_NEAR(*s.pageY(c.y), c.yp, 1e-4);
    EXPECT_NEAR(*s.worldX(c.xp, false), c.x, 1e-5);
    EXPECT_NEAR(*s.worldY(c.yp, false), c.y, 1e-5);
}

// With OX = 1, x = 0.5 lies at 26 + 0.5 / 0.01 = 76; with -1 the axis runs from the right, so x =
// 1 lands on 26. With OY = 1 the largest y is on top, so y = 3 gives 41, and with -1 it gives 101.
// The last case shows that 0 acts like -1 on both axes.
INSTANTIATE_TEST_SUITE_P(Cases, TransformTest,
                         testing::Values(TransformCase{1, 1, 0.5f, 3, 76, 41}, TransformCase{-1, 1, 0.5f, 0, 76, 101},
                                         TransformCase{-1, 1, 1, 1.5f, 26, 71}, TransformCase{1, -1, 0, 0, 26, 41},
                                         TransformCase{1, -1, 1, 3, 126, 101}, TransformCase{0, 0, 0, 3, 126, 101}));

TEST(TransformTest, ScrollOffsetsShiftThePage)
{
    FigureScale s = figure(1, 1);
    s.XOFF = -10;
    s.YOFF = 4;
    // The offsets are added in page millimetres: 76 - 10 = 66 and 41 + 4 = 45. The way back has to
    // take them off again, or 66 would not return 0.5.
    EXPECT_NEAR(*s.pageX(0.5f), 66, 1e-4);
    EXPECT_NEAR(*s.pageY(3), 45, 1e-4);
    EXPECT_NEAR(*s.worldX(66, false), 0.5f, 1e-5);
}

TEST(TransformTest, LogarithmicAxisReturnsThePowerOnRequest)
{
    FigureScale s = figure(1, -1);
    s.XMIN = 0; // log10(1)
    s.XMAX = 3; // log10(1000)
    s.MX = 3.0f / 100;
    // The axis holds exponents, so 2 is placed at 26 + 2 / 0.03, about 92.67. Only the flag of
    // worldX() turns the exponent 2 back into 100.
    const float xp = *s.pageX(2);
    EXPECT_NEAR(*s.worldX(xp, true), 100, 1e-3);
    EXPECT_NEAR(*s.worldX(xp, false), 2, 1e-6);
}

TEST(TransformTest, AZeroScaleGivesNoPagePoint)
{
    FigureScale s = figure(1, 1);
    s.MX = 0;
    EXPECT_FALSE(s.pageX(0.5f));
    // Each axis depends on its own scale alone, so y still converts while MX is 0.
    EXPECT_TRUE(s.pageY(1));
    s.MY = 0;
    EXPECT_FALSE(s.pageY(1));
}

struct ScaleCase {
    float mx, my, mymx;
    float expectedMx, expectedMy;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "MX " << c.mx << " MY " << c.my << " MYMX " << c.mymx; }

class MasstabTest : public testing::TestWithParam<ScaleCase> { };

TEST_P(MasstabTest, FillsThePlotAreaAndCouplesTheScales)
{
    FigureScale s;
    s.XMIN = 0;
    s.XMAX = 1;
    s.YMIN = 0;
    s.YMAX = 3.2f;
    s.ELX = 145;
    s.ELY = 75;
    s.RL = 11;
    s.RR = 5;
    s.RO = 6;
    s.RU = 5;
    s.MX = GetParam().mx;
    s.MY = GetParam().my;
    s.MYMX = GetParam().mymx;
    s.computeScales();
    EXPECT_FLOAT_EQ(s.MX, GetParam().expectedMx);
    EXPECT_FLOAT_EQ(s.MY, GetParam().expectedMy);
}

// Scales of 0 are filled in from the plot area: 145 - 11 - 5 = 129 mm across and 75 - 6 - 5 = 64
// mm down. With MYMX set, MY / MX must equal it, and the coupling raises one scale instead of
// lowering the other: 0.01 and 0.05 at ratio 1 become 0.05 twice, while 0.05 at ratio 2 lifts MY
// to 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, MasstabTest,
                         testing::Values(ScaleCase{0, 0, 0, 1.0f / 129, 3.2f / 64},
                                         ScaleCase{0.01f, 0.05f, 1, 0.05f, 0.05f},
                                         ScaleCase{0.05f, 0.01f, 1, 0.05f, 0.05f},
                                         ScaleCase{0.05f, 0.01f, 2, 0.05f, 0.1f}));

TEST(MasstabTest, APlotAreaWithoutWidthIsADivisionError)
{
    FigureScale s;
    // 16 - 11 - 5 leaves a width of exactly 0, which must surface as a runtime error and not as an
    // infinite scale.
    s.ELX = 16;
    s.RL = 11;
    s.RR = 5;
    s.ELY = 10;
    EXPECT_EQ(errorNumberOf([&] { s.computeScales(); }), platform::err::DivisionByZero);
}

// The plot area of a figure at (10, 20), 100 by 80 mm, margins 11, 5, 11, 5.
const ClipRect plot{21, 105, 31, 95};
// The same figure without its margins. The order of the values is left, right, top, bottom.
const ClipRect drawingArea{10, 110, 20, 100};

// Both from and to are set when a part remains, and both are empty when nothing does; the test
// looks only at from to decide which applies.
struct ClipCase {
    const char* name;
    ClipRect rect;
    QPointF a, b;
    std::optional<QPointF> from, to;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipSegmentTest : public testing::TestWithParam<ClipCase> { };

TEST_P(ClipSegmentTest, DrawsOnlyThePartInside)
{
    const ClipCase& c = GetParam();
    const auto part = LineClipper::clipSegment(float(c.a.x()), float(c.a.y()), float(c.b.x()), float(c.b.y()), c.rect);
    ASSERT_EQ(part.has_value(), c.from.has_value());
    if (!part)
        return;
    EXPECT_NEAR(part->first.x(), c.from->x(), 0.01);
    EXPECT_NEAR(part->first.y(), c.from->y(), 0.01);
    EXPECT_NEAR(part->second.x(), c.to->x(), 0.01);
    EXPECT_NEAR(part->second.y(), c.to->y(), 0.01);
}

// The result runs from left to right whatever the order given, and a vertical line starts at its
// lower end. Edges belong to the rectangle, so touching the corner (21, 31) yields a segment of no
// length. The line passing the corner crosses x = 21 at y of about 23.7, above the top edge 31,
// and is dropped although its bounding box overlaps the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipSegmentTest,
    testing::Values(
        ClipCase{"inside", plot, {50, 50}, {60, 60}, QPointF(50, 50), QPointF(60, 60)},
        ClipCase{"from the left", plot, {0, 40}, {50, 40}, QPointF(21, 40), QPointF(50, 40)},
        ClipCase{"vertical through, ends exchanged", plot, {50, 0}, {50, 200}, QPointF(50, 95), QPointF(50, 31)},
        ClipCase{"diagonal through", plot, {0, 0}, {126, 126}, QPointF(31, 31), QPointF(95, 95)},
        ClipCase{"given right to left", plot, {60, 60}, {0, 60}, QPointF(21, 60), QPointF(60, 60)},
        ClipCase{"both above", plot, {0, 20}, {30, 0}, std::nullopt, std::nullopt},
        ClipCase{"passing the corner outside", plot, {2.9, 34.4}, {58.2, 1.7}, std::nullopt, std::nullopt},
        ClipCase{
            "from the lower-left corner out at the top", plot, {21, 95}, {40, 0}, QPointF(21, 95), QPointF(33.8, 31)},
        ClipCase{"ending on the lower-right corner", plot, {0, 0}, {105, 95}, QPointF(34.263, 31), QPointF(105, 95)},
        ClipCase{"touching a corner only", plot, {0, 52}, {21, 31}, QPointF(21, 31), QPointF(21, 31)},
        ClipCase{"drawing area", drawingArea, {0, 40}, {200, 40}, QPointF(10, 40), QPointF(110, 40)},
        ClipCase{"drawing area diagonal", drawingArea, {0, 0}, {126, 126}, QPointF(20, 20), QPointF(100, 100)}),
    CaseName());

TEST(ClipBoxTest, LimitsAFilledBoxToTheRectangle)
{
    const auto box = LineClipper::clipBox(0, 0, 60, 60, plot);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->first, QPointF(21, 31));
    EXPECT_EQ(box->second, QPointF(60, 60));
    // Opposite corners may come in either order; the smaller coordinates are returned first.
    const auto reordered = LineClipper::clipBox(60, 60, 0, 0, plot);
    ASSERT_TRUE(reordered);
    EXPECT_EQ(reordered->first, QPointF(21, 31));
    EXPECT_EQ(reordered->second, QPointF(60, 60));
    EXPECT_FALSE(LineClipper::clipBox(0, 0, 10, 10, plot));
}

} // namespace
