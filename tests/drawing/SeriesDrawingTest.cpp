#include "FigureFixture.h"

#include <cmath>

using drawing::clsGRAFIK;
using Kind = RecordingSurface::Operation::Kind;
using Operation = RecordingSurface::Operation;

namespace {

// A figure whose world is the page shifted by its 10 mm margins: world (x, y) lies at page
// (10 + x, 10 + y), and the plot area runs from 10 to 135 across and from 10 to 65 down.
class SeriesDrawingTest : public FigureFixture {
protected:
    SeriesDrawingTest()
    {
        storeSettings(1, -1, 10, 10, 10, 10, 0, 125, 0, 55, 1, 1);
        scaleWithoutAxes(figure);
    }

    void draw(const std::vector<float>& x, const std::vector<float>& y, int16_t symbols, int16_t type, QString label,
              int16_t colours, const std::vector<double>* switches = nullptr)
    {
        figure.POLYGON(x, y, symbols, type, 0, label, 3, 0, colours, switches);
    }

    clsGRAFIK figure;
};

TEST_F(SeriesDrawingTest, InItsSymbolsColourEverythingIsDrawnInItAndTheColourComesBack)
{
    surface.setForeColor(255);
    draw({10, 20, 30}, {10, 20, 30}, 2, 5, "Kurve", -1);
    const int32_t lightGreen = 255 * 256;
    ASSERT_EQ(drawn(Kind::Segment).size(), 2u + 2 * 3); // two segments, a triangle at each end
    for (const Operation& op : drawn(Kind::Segment))
        EXPECT_EQ(op.color, lightGreen);
    const std::vector<Operation> texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Kurve");
    EXPECT_EQ(texts[0].color, lightGreen);
    EXPECT_NEAR(texts[0].from.x(), 42, 1e-4); // 2 mm right of the final point
    EXPECT_EQ(surface.ForeColor(), 255);

    // A type without a colour keeps the colour of the call before.
    surface.clearRecord();
    draw({10, 20}, {10, 20}, 0, 8, "", -1);
    EXPECT_EQ(drawn(Kind::Segment).at(0).color, lightGreen);
}

TEST_F(SeriesDrawingTest, UnloadingSegmentsAreDottedAndSwitchedOffOnesAreLeftOut)
{
    figure.LINIENEINSTELLUNGEN(2, 0, 0);
    const std::vector<double> switches{1, 0, 1};
    draw({0, 10, 20, 30}, {5, 5, 5, 5}, 0, 0, "", 0, &switches);
    const std::vector<Operation> lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPointF(10, 15)); // cut at the plot area's left border
    EXPECT_EQ(lines[1].from, QPointF(30, 15));
    for (const Operation& op : lines)
        EXPECT_EQ(op.drawStyle, 2);
}

TEST_F(SeriesDrawingTest, SymbolsOnlyInsideThePlotAreaNumbersEverywhere)
{
    QString none;
    // Point 0 lies on the left border: no symbol, but its number is still offered.
    figure.POLYGON({0, 50, 100}, {20, 20, 20}, -2, 4, -2, none, 0, 0, 0);
    EXPECT_EQ(drawn(Kind::Circle).size(), 2u);
    std::vector<QString> numbers;
    for (const Operation& op : drawn(Kind::Text))
        numbers.push_back(op.text);
    EXPECT_EQ(numbers, (std::vector<QString>{"0", "1", "2"}));
    // A filled disc leaves the fill transparent and white.
    figure.POLYGON({50}, {20}, 1, 3, 0, none, 0, 0, 0);
    EXPECT_EQ(surface.FillStyle(), 1);
    EXPECT_EQ(surface.FillColor(), 0xFFFFFF);
}

TEST_F(SeriesDrawingTest, ALogarithmicAxisIsConvertedOnACopy)
{
    storeSettings(1, -1, 10, 10, 10, 10, 1, 1000, 0, 55, 0.1f, 1);
    figure.setESKTX(1);
    figure.SKALEN(0);
    surface.clearRecord();
    const std::vector<float> x{10, 100}, y{5, 5};
    QString none;
    for (int round = 0; round < 2; ++round) {
        figure.POLYGON(x, y, 0, 0, 0, none, 0, 0, 0);
        EXPECT_EQ(x, (std::vector<float>{10, 100}));
    }
    const std::vector<Operation> lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, lines[1].from);
    EXPECT_NEAR(lines[0].from.x(), 20, 1e-3); // log 10 = 1 at 0.1 per mm
}

TEST_F(SeriesDrawingTest, ArrowHeadsSitOnTheTipAndAnArrowWithoutLengthDrawsNothing)
{
    figure.PFEIL(20, 30, 30, 30);
    const std::vector<Operation> strokes = drawn(Kind::Segment);
    ASSERT_EQ(strokes.size(), 3u);
    // The clipped strokes come ordered left to right: the barbs from their ends to the tip, the
    // closing stroke across.
    EXPECT_EQ(strokes[0].to, QPointF(30, 30));
    EXPECT_EQ(strokes[1].to, QPointF(30, 30));
    EXPECT_NEAR(strokes[2].from.x(), 27.585, 1e-3);
    EXPECT_NEAR(strokes[2].to.x(), 27.585, 1e-3);
    EXPECT_NEAR(std::abs(strokes[2].from.y() - strokes[2].to.y()), 2 * 0.647, 1e-3);

    surface.clearRecord();
    figure.PFEIL(30, 30, 30, 30);
    EXPECT_TRUE(surface.operations().empty());
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(SeriesDrawingTest, AShortYListIsReportedAndTheSeriesGoesOn)
{
    dialogs.expectMessage("VB-Fehler: 9\nIndex außerhalb des gültigen Bereichs", "Polygon", platform::Buttons::OKCancel,
                          platform::Answer::OK);
    QString none;
    figure.POLYGON({10, 20, 30}, {10, 20}, 0, 0, 0, none, 0, 0, 0);
    EXPECT_TRUE(dialogs.allAnswered());
    // The points converted before the failure keep their place; the one without a Y stands at
    // the page's origin, so the line to it is cut at the plot area's corner (clipped lines come
    // ordered left to right).
    const std::vector<Operation> lines = drawn(Kind::Segment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPointF(20, 20));
    EXPECT_EQ(lines[0].to, QPointF(30, 30));
    EXPECT_EQ(lines[1].from, QPointF(10, 10));
    EXPECT_EQ(lines[1].to, QPointF(30, 30));
}

} // namespace
