#include "FigureFixture.h"

#include <algorithm>
#include <array>
#include <cmath>

using drawing::clsGRAFIK;
using List = std::vector<double>;
using Kind = RecordingSurface::Operation::Kind;

namespace {

// Where one axis lies by its position code and the figure's directions, and to which side its
// ticks, labels and title go. The plot area is x 20 ... 125, y 15 ... 60 of a 145 x 75 mm figure;
// the axis runs 0 ... 10 with ticks at 0, 5 and 10.
struct PlacementCase {
    const char* name;
    bool yAxis;
    int16_t code, ox, oy;
    double labelDivisions;
    float line;          // page position of the axis line across its direction
    float side;          // +1: ticks, labels and title go down (x) or right (y); -1 up or left
    float firstTick;     // page position of the tick of value 0 along the axis
    float titleDistance; // from the axis line
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class FigureAxesTest : public FigureFixture {
protected:
    // One pixel of the recording surface, the precision of a turned text's position.
    static constexpr double kPixel = 25.4 / 96;

    void drawAxes(bool yAxis, int16_t code, int16_t ox, int16_t oy, double labelDivisions)
    {
        storeSettings(ox, oy, 20, 20, 15, 15, 0, 10, 0, 10);
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        useLists(figure, yAxis ? Axis::Y : Axis::X,
                 {.minima = List{0, 10},
                  .widths = List{10},
                  .ticks = List{2},
                  .grids = List{1},
                  .labels = List{labelDivisions}});
        if (yAxis) {
            figure.setEAXEX(0);
            figure.setEAXEY(code);
            figure.setETEXTY("Setzung");
        } else {
            figure.setEAXEX(code);
            figure.setEAXEY(0);
            figure.setETEXTX("Last");
        }
        figure.SKALEN(0);
    }

    // Segments as (along from, along to, across from, across to), each pair ascending.
    std::vector<std::array<double, 4>> segments(bool yAxis) const
    {
        std::vector<std::array<double, 4>> all;
        for (const auto& op : drawn(Kind::Segment)) {
            const QPointF a = op.from, b = op.to;
            const double along1 = yAxis ? a.y() : a.x(), along2 = yAxis ? b.y() : b.x();
            const double across1 = yAxis ? a.x() : a.y(), across2 = yAxis ? b.x() : b.y();
            all.push_back({std::min(along1, along2), std::max(along1, along2), std::min(across1, across2),
                           std::max(across1, across2)});
        }
        return all;
    }
};

class AxisPlacementTest : public FigureAxesTest, public testing::WithParamInterface<PlacementCase> { };

TEST_P(AxisPlacementTest, LineTicksLabelsAndTitleGoToTheSideOfTheCode)
{
    const PlacementCase& c = GetParam();
    drawAxes(c.yAxis, c.code, c.ox, c.oy, c.labelDivisions);
    const float height = surface.TextHeight("0");

    const auto lines = segments(c.yAxis);
    ASSERT_EQ(lines.size(), 1u + 3 + 2); // the axis line, three ticks, grid lines at 0 and 10
    // The axis line spans the plot range at its position.
    const double alongFrom = c.yAxis ? 15 : 20, alongTo = c.yAxis ? 60 : 125;
    EXPECT_NEAR(lines[0][0], alongFrom, 1e-3);
    EXPECT_NEAR(lines[0][1], alongTo, 1e-3);
    EXPECT_NEAR(lines[0][2], c.line, 1e-3);
    EXPECT_NEAR(lines[0][3], c.line, 1e-3);
    // The first tick starts on the line and points to the side; its grid line spans the plot range.
    EXPECT_NEAR(lines[1][0], c.firstTick, 1e-3);
    EXPECT_NEAR(lines[1][2], std::min(c.line, c.line + 1.5f * c.side), 1e-3);
    EXPECT_NEAR(lines[1][3], std::max(c.line, c.line + 1.5f * c.side), 1e-3);
    EXPECT_NEAR(lines[2][0], c.firstTick, 1e-3);
    EXPECT_NEAR(lines[2][2], c.yAxis ? 20 : 15, 1e-3);
    EXPECT_NEAR(lines[2][3], c.yAxis ? 125 : 60, 1e-3);

    // Labels 2 mm from the line on that side, the title further out; texts near the line
    // start (side +1) or end (side -1) at their distance.
    auto nearEdge = [&](double topOrLeft, double extent) { return c.side > 0 ? topOrLeft : topOrLeft + extent; };
    if (c.yAxis) {
        const auto texts = drawn(Kind::RotatedText);
        ASSERT_GE(texts.size(), 2u);
        const auto& first = texts.front();
        EXPECT_EQ(first.text, "0");
        EXPECT_NEAR(nearEdge(first.from.x(), height), c.line + 2 * c.side, kPixel);
        EXPECT_NEAR(first.from.y() - surface.TextWidth("0") / 2, c.firstTick, kPixel); // centred, reading upwards
        const auto& title = texts.back();
        EXPECT_EQ(title.text, "Setzung");
        EXPECT_NEAR(nearEdge(title.from.x(), height), c.line + c.titleDistance * c.side, kPixel);
        EXPECT_NEAR(title.from.y() - surface.TextWidth("Setzung") / 2, 37.5, kPixel);
        EXPECT_TRUE(drawn(Kind::Text).empty());
    } else {
        const auto texts = drawn(Kind::Text);
        ASSERT_GE(texts.size(), 2u);
        const auto& first = texts.front();
        EXPECT_EQ(first.text, "0");
        EXPECT_NEAR(nearEdge(first.from.y(), height), c.line + 2 * c.side, 1e-3);
        EXPECT_NEAR(first.from.x() + surface.TextWidth("0") / 2, c.firstTick, 1e-3);
        const auto& title = texts.back();
        EXPECT_EQ(title.text, "Last");
        EXPECT_NEAR(nearEdge(title.from.y(), height), c.line + c.titleDistance * c.side, 1e-3);
        EXPECT_NEAR(title.from.x() + surface.TextWidth("Last") / 2, 72.5, 1e-3);
        EXPECT_TRUE(drawn(Kind::RotatedText).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisPlacementTest,
    testing::Values(PlacementCase{"x at the bottom", false, 1, 1, 1, 2, 60, +1, 20, 6},
                    PlacementCase{"x at the bottom, y downwards", false, 1, 1, -1, 2, 60, +1, 20, 6},
                    PlacementCase{"x at the top", false, -1, 1, 1, 2, 15, -1, 20, 6},
                    PlacementCase{"x at the top, mirrored, labels at both ends", false, -1, -1, -1, 1, 15, -1, 125, 2},
                    PlacementCase{"x 3 mm below", false, 3, 1, 1, 2, 63, +1, 20, 6},
                    PlacementCase{"x 3 mm below, y downwards", false, 3, -1, -1, 2, 63, +1, 125, 6},
                    PlacementCase{"x 3 mm above", false, -3, 1, 1, 2, 12, -1, 20, 6},
                    PlacementCase{"x 3 mm above, y downwards", false, -3, 1, -1, 1, 12, -1, 20, 2},
                    PlacementCase{"y on the left", true, 1, 1, 1, 2, 20, -1, 60, 6},
                    PlacementCase{"y on the left, x mirrored", true, 1, -1, 1, 2, 20, -1, 60, 6},
                    PlacementCase{"y on the right", true, -1, 1, 1, 2, 125, +1, 60, 6},
                    PlacementCase{"y on the right, downwards, labels at both ends", true, -1, -1, -1, 1, 125, +1, 15,
                                  2},
                    PlacementCase{"y 4 mm left", true, 4, 1, 1, 2, 16, -1, 60, 6},
                    PlacementCase{"y 4 mm left, x mirrored", true, 4, -1, -1, 2, 16, -1, 15, 6},
                    PlacementCase{"y 4 mm right", true, -4, 1, 1, 2, 129, +1, 60, 6},
                    PlacementCase{"y 4 mm right, x mirrored", true, -4, -1, 1, 1, 129, +1, 60, 2}));

TEST_F(FigureAxesTest, TheAxisLineLiesAtItsWorldPosition)
{
    // Beyond the plot area the axis still passes through the page point of its world coordinate:
    // 3 mm below YMIN on x, 4 mm right of XMIN on a mirrored x for y.
    for (const bool yAxis : {false, true}) {
        storeSettings(-1, 1, 20, 20, 15, 15, 0, 10, 0, 10);
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        figure.setEAXEX(yAxis ? 0 : 3);
        figure.setEAXEY(yAxis ? -4 : 0);
        figure.SKALEN(0);
        const drawing::FigureScale& s = figure.scaleValues();
        float x = yAxis ? s.XMIN - 4 * s.MX : 5, y = yAxis ? 5 : s.YMIN - 3 * s.MY, xp = 0, yp = 0;
        figure.KOORDTRANS(x, y, xp, yp);
        const auto line = drawn(Kind::Segment).front();
        EXPECT_NEAR(yAxis ? line.from.x() : line.from.y(), yAxis ? xp : yp, 1e-3) << yAxis;
        surface.clearRecord();
    }
}

TEST_F(FigureAxesTest, ALogarithmicYAxisLabelsItsDecadesTurned)
{
    storeSettings(1, 1, 20, 20, 15, 15, 0, 10, 1, 1000);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEX(0);
    figure.setEAXEY(-1);
    figure.setESKTY(1);
    figure.setELYMIN(std::vector<double>{1, 10, 100, 1000});
    figure.setELYIT(std::vector<double>{1});
    figure.setELYGIT(std::vector<double>{1});
    figure.setETEXTY("Zeit");
    figure.SKALEN(0);

    // Decades 1, 10, 100, 1000 and the upper bound once more; grid lines across the plot range.
    const auto texts = drawn(Kind::RotatedText);
    std::vector<QString> labels;
    for (const auto& t : texts)
        labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<QString>{"1", "10", "100", "1000", "1000", "Zeit"}));
    const double perDecade = 45.0 / 3;
    for (int decade = 0; decade <= 3; ++decade) {
        const auto& label = texts[size_t(decade)];
        EXPECT_NEAR(label.from.y() - surface.TextWidth(label.text) / 2, 60 - decade * perDecade, kPixel) << decade;
        EXPECT_NEAR(label.from.x(), 127, kPixel);
    }
    size_t gridLines = 0;
    for (const auto& line : segments(true))
        gridLines += line[2] < 20.001 && line[3] > 124.999;
    EXPECT_EQ(gridLines, 5u);
    // A logarithmic axis puts its title 6 mm out though it has only one label division.
    EXPECT_NEAR(texts.back().from.x(), 131, kPixel);
}

} // namespace
