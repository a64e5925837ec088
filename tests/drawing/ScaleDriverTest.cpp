/*
 * Runs SKALEN on figures whose axis settings lie in a database row, and checks the scales the
 * figure then holds, the values written back to the row and the operations recorded on the
 * surface. A typical case stores the row, gives the figure its surface and options, and calls
 * SKALEN last, because that call reads, computes, stores and draws. Message boxes are scripted
 * before the call that raises them.
 */
#include "FigureFixture.h"

#include "data/DataMessages.h"
#include "drawing/HeldScaleReset.h"
#include "drawing/ScrollBar.h"

#include <QWidget>
#include <cmath>

using drawing::clsGRAFIK;
using List = std::vector<double>;
using platform::Answer;
using platform::Buttons;
using Kind = RecordingSurface::Operation::Kind;

namespace {

// Axes, ticks and grid lines are all recorded as plain segments, so the tests tell them apart by
// direction and length.
class ScaleDriverTest : public FigureFixture {
protected:
    // Segments of the given length running across (vertical) or along (horizontal) the page.
    size_t linesOf(bool vertical, double length) const
    {
        size_t count = 0;
        for (const auto& line : drawn(Kind::Segment)) {
            const double dx = std::abs(line.to.x() - line.from.x()), dy = std::abs(line.to.y() - line.from.y());
            // The absolute differences make the drawing direction irrelevant: a tick 1.5 mm long
            // counts whether it was drawn up or down, while a 59 mm grid line does not match that
            // length.
            if ((vertical ? dx : dy) < 1e-4 && std::abs((vertical ? dy : dx) - length) < 1e-3)
                ++count;
        }
        return count;
    }

    std::vector<QString> texts(Kind kind = Kind::Text) const
    {
        std::vector<QString> all;
        for (const auto& op : drawn(kind))
            all.push_back(op.text);
        return all;
    }
};

TEST_F(ScaleDriverTest, AMissingRowReadsAsZerosAndTheScalesAreStored)
{
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.SKALEN(0);
    const drawing::FigureScale& s = figure.scaleValues();
    EXPECT_EQ(s.OX, 0);
    EXPECT_EQ(s.OY, 0);
    EXPECT_FLOAT_EQ(s.XMIN, 0);
    // With margins of 0 the plot area is the whole 145 by 75 mm page. The empty range becomes
    // those same numbers, so both scales come out as 1 unit per millimetre.
    EXPECT_FLOAT_EQ(s.XMAX, 145);
    EXPECT_FLOAT_EQ(s.YMAX, 75);
    EXPECT_FLOAT_EQ(s.MX, 1);
    EXPECT_FLOAT_EQ(s.MY, 1);
    EXPECT_EQ(stored("MX"), 1.0);
    EXPECT_EQ(stored("MY"), 1.0);
    EXPECT_EQ(stored("XMAX"), std::nullopt); // not taken from data, not written
    float xp = 0, yp = 0, x = 0, y = 0;
    // An OX and OY of 0 act like -1 here, which puts the world's origin at the right end of the
    // top edge.
    figure.KOORDTRANS(x, y, xp, yp);
    EXPECT_FLOAT_EQ(xp, 145); // x mirrored
    EXPECT_FLOAT_EQ(yp, 0);   // y downwards
}

TEST_F(ScaleDriverTest, TheWorkedExampleOfTheSingleTestPage)
{
    storeSettings(1, -1, 11, 5, 11, 5, 0, 0, 0, 0);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEX(-1);
    figure.setEBOXMAX(true);
    figure.setEBOYMAX(true);
    usePageLists(figure);
    figure.setESKZX("#0.0");
    figure.setESKZY("#0.0");
    figure.setETEXTX("Last q{t,1}m [MN/m{h,1}2]");
    figure.setETEXTY("Setzung s [mm]");
    const std::vector<float> loads{0.1f, 0.52f, 0.3f}, settlements{0.5f, 3.2f};
    // The data reach only 0.52 and 3.2. The bounds released by EBOXMAX and EBOYMAX are widened to
    // the next candidates, 1.0 and 3.5.
    figure.SKALEN(-1, &loads, &settlements);

    EXPECT_EQ(stored("XMAX"), 1.0);
    EXPECT_EQ(stored("YMAX"), 3.5);
    // Scales are world units per millimetre. Margins of 11 and 5 leave 145 - 16 = 129 mm across
    // and 75 - 16 = 59 mm down.
    EXPECT_NEAR(*stored("MX"), 1.0 / 129, 1e-7);
    EXPECT_NEAR(*stored("MY"), 3.5 / 59, 1e-7);
    // The count is of intervals, one fewer than the ticks: 7 steps of 0.5 reach 3.5 and give eight
    // y labels.
    EXPECT_EQ(figure.xTicks().count, 10);
    EXPECT_EQ(figure.yTicks().count, 7);

    // 11 ticks pointing up from the axis on top, the frame's grid lines at 0 and 1.
    EXPECT_EQ(linesOf(true, 1.5), 11u);
    EXPECT_EQ(linesOf(true, 59), 3u); // two grid lines and the y axis
    // Six labels come first, then the title in five pieces, because markup such as {t,1} takes the
    // one character after it out into a text of its own. Index 6 is therefore the start of the
    // title.
    EXPECT_EQ(texts(),
              (std::vector<QString>{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "Last q", "m", " [MN/m", "2", "]"}));
    const auto labels = drawn(Kind::Text);
    const float height = surface.TextHeight("0");
    EXPECT_NEAR(labels[0].from.y(), 11 - 2 - height, 1e-3); // bottom 2 mm above the axis
    EXPECT_NEAR(labels[6].from.y(), 11 - 6 - height, 1e-3); // the title 6 mm above it
    // Every y tick labelled, turned, left of the axis.
    const auto turned = drawn(Kind::RotatedText);
    std::vector<QString> yLabels;
    // The y title is rotated text as well, so the loop stops after the eight labels and the title
    // is checked as the last entry.
    for (size_t i = 0; i < 8; ++i)
        yLabels.push_back(turned[i].text);
    EXPECT_EQ(yLabels, (std::vector<QString>{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5"}));
    EXPECT_LT(turned[0].from.x(), 11 - 2);
    EXPECT_EQ(turned.back().text, "Setzung s [mm]");
}

TEST_F(ScaleDriverTest, RunModesOneAndTwoCollectTheExtremesOnly)
{
    storeSettings(1, 1, 11, 5, 11, 5, 0, 0, 0, 2);
    {
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        figure.setEBOXMAX(true);
        usePageLists(figure);
        const std::vector<float> first{0.52f};
        figure.SKALEN(1, &first);
    }
    // Mode 1 has widened 0.52 to the candidate 1.0 and stored it. MX stays 0, as no scale is
    // computed while extremes are still being collected.
    EXPECT_EQ(stored("XMAX"), 1.0);
    EXPECT_EQ(stored("MX"), 0.0);
    EXPECT_TRUE(surface.operations().empty());
    {
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        figure.setEBOXMAX(true);
        usePageLists(figure);
        const std::vector<float> further{3.2f};
        figure.SKALEN(2, &further);
        // A smaller maximum must not pull the bound back: 3.2 has raised it to 3.5, and 0.2 leaves
        // it there.
        const std::vector<float> smaller{0.2f};
        figure.SKALEN(2, &smaller);
    }
    EXPECT_EQ(stored("XMAX"), 3.5);
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(ScaleDriverTest, StoredScalesAreUsedAsRead)
{
    // Computed from the range, MX would be 1/129, about 0.0078, and MY 3/59, about 0.0508. Finding
    // 0.01 and 0.05 instead shows that scales other than 0 in the row take precedence.
    storeSettings(1, 1, 11, 5, 11, 5, 0, 1, 0, 3, 0.01f, 0.05f, 1);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.SKALEN(0);
    EXPECT_FLOAT_EQ(figure.scaleValues().MX, 0.01f);
    EXPECT_FLOAT_EQ(figure.scaleValues().MY, 0.05f);
    EXPECT_NEAR(*stored("MX"), 0.01, 1e-7);
}

TEST_F(ScaleDriverTest, EqualScalesDeriveTheUpperBoundOfY)
{
    storeSettings(1, 1, 11, 5, 6, 5, 0, 1, 0, 0);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    usePageLists(figure);
    // With equal scales y takes over the 1/129 per millimetre of x. The plot area is 75 - 6 - 5 =
    // 64 mm high, which reaches about 0.496, so 0.5 is the bound that covers it.
    figure.setEXYIT(1);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.SKALEN(0);
    EXPECT_FLOAT_EQ(figure.scaleValues().XMAX, 1);
    EXPECT_FLOAT_EQ(figure.scaleValues().YMAX, 0.5f); // 64 / 129 snapped to the narrowest range
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(ScaleDriverTest, ALogarithmicAxisStoresValuesAndWorksInLogarithms)
{
    storeSettings(1, 1, 10, 5, 5, 10, 1, 1000, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // Makes x logarithmic. The row keeps plain values, 1 and 1000, while the figure works with
    // their logarithms, 0 and 3; code that mixes the two would scale wrongly.
    figure.setESKTX(1);
    useLists(figure, Axis::X,
             {.minima = List{1, 10, 100, 1000}, .widths = {}, .ticks = List{1}, .grids = List{1}, .labels = {}});
    figure.setEBOXMIN(true);
    figure.setEBOXMAX(true);
    const std::vector<float> data{2, 700};
    figure.SKALEN(0, &data);
    EXPECT_EQ(stored("XMIN"), 1.0);
    EXPECT_EQ(stored("XMAX"), 1000.0);
    EXPECT_FLOAT_EQ(figure.scaleValues().XMIN, 0);
    EXPECT_FLOAT_EQ(figure.scaleValues().XMAX, 3);
    // Three decades spread over 145 - 10 - 5 = 130 mm.
    EXPECT_NEAR(*stored("MX"), 3.0 / 130, 1e-7);
    // Grid lines and labels at the decades 1, 10, 100, 1000 (the last twice).
    const std::vector<QString> labels = texts();
    EXPECT_EQ(std::vector<QString>(labels.begin(), labels.begin() + 5),
              (std::vector<QString>{"1", "10", "100", "1000", "1000"}));
    float back = 0, unused = 0;
    // Two of the three decades along the axis, about 96.67 mm on the page. The inverse finds the
    // logarithm 2 there and must return the value 100.
    float xp = 10 + 2.0f * 130 / 3;
    figure.KOORDTRANSINV(xp, unused, back, unused, 1, 0);
    EXPECT_NEAR(back, 100, 1e-2);
}

struct DivisionCase {
    double grids, labels;
    size_t gridLines, labelCount;
    // Millimetres from the x axis down to the title: 6 where there are several label divisions to
    // clear, 2 where there are none or just one.
    float titleDistance;
};

// GoogleTest finds this overload through the namespace of DivisionCase and uses it to print the
// parameter readably; it has to stay beside the struct.
void PrintTo(const DivisionCase& c, std::ostream* os)
{
    *os << c.grids << " grid and " << c.labels << " label divisions";
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AxisDivisionTest : public ScaleDriverTest, public testing::WithParamInterface<DivisionCase> { };

// The ten ticks are divided and each position is rounded to a whole tick, halves to even. Four
// divisions step by 2.5 and land on 0, 2, 4, 6, 8 and 10, six lines instead of five. Three step by
// 3.33 and land on 0, 3, 6 and 9. Twenty step by 0.5, which rounds back to 0, so just the first
// tick is marked.
TEST_P(AxisDivisionTest, GridLinesAndLabelsAtRunningSumsRoundedToEven)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 10, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // The y axis would be a vertical of 55 mm too and would be counted among the grid lines.
    figure.setEAXEY(0);
    useLists(figure, Axis::X,
             {.minima = List{0, 10},
              .widths = List{10},
              .ticks = List{10},
              .grids = List{GetParam().grids},
              .labels = List{GetParam().labels}});
    figure.setETEXTX("Titel");
    figure.SKALEN(0);
    EXPECT_EQ(linesOf(true, 55), GetParam().gridLines);
    const auto all = drawn(Kind::Text);
    // The extra text is the title, one piece because it has no markup. Stopping here also keeps
    // back() from being called on an empty list.
    ASSERT_EQ(all.size(), GetParam().labelCount + 1);
    EXPECT_NEAR(all.back().from.y(), 65 + GetParam().titleDistance, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisDivisionTest,
                         testing::Values(DivisionCase{4, 4, 6, 6, 6}, DivisionCase{3, 3, 4, 4, 6},
                                         DivisionCase{20, 20, 1, 1, 6}, DivisionCase{0, 0, 0, 0, 2},
                                         DivisionCase{1, 1, 2, 2, 2}, DivisionCase{1, 5, 2, 6, 6}));

TEST_F(ScaleDriverTest, AxesOutsideThePlotArea)
{
    storeSettings(-1, 1, 20, 20, 10, 10, 0, 10, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEX(3);
    figure.setEAXEY(-5);
    figure.SKALEN(0);
    // x axis 3 mm below the bottom border (y 65), y axis 5 mm right of the right border (x 125).
    bool xAxis = false, yAxis = false;
    for (const auto& line : drawn(Kind::Segment)) {
        // The plot area is 105 by 55 mm, so the length limits let the axis lines through and keep
        // ticks out. The positions are whole numbers, which allows the exact comparison.
        xAxis |= line.from.y() == 68 && line.to.y() == 68 && std::abs(line.to.x() - line.from.x()) > 100;
        yAxis |= line.from.x() == 130 && line.to.x() == 130 && std::abs(line.to.y() - line.from.y()) > 50;
    }
    EXPECT_TRUE(xAxis);
    EXPECT_TRUE(yAxis);
}

TEST_F(ScaleDriverTest, NoAxesWhenBothPositionsAreZero)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 10, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    usePageLists(figure);
    figure.setEAXEX(0);
    figure.setEAXEY(0);
    figure.SKALEN(0);
    EXPECT_TRUE(surface.operations().empty());
    // Scaling succeeds even though nothing is drawn, so the figure can still convert coordinates.
    EXPECT_TRUE(figure.isScaled());
}

TEST_F(ScaleDriverTest, AScrolledFigureGetsABarAndNoAxes)
{
    QWidget page;
    drawing::ScrollBar bar(Qt::Horizontal, &page);
    // A figure with the given width for its plot (ELX plus 1 %) that takes the stored range as it
    // is and scrolls with the bar.
    auto scale = [&](clsGRAFIK& figure, float width) {
        figure.setEOBJEKT(&surface);
        figure.setELX(width / 1.01f);
        figure.setELXMIN(std::nullopt);
        figure.setEXBALKEN(&bar);
        figure.SKALEN(0);
    };
    storeSettings(1, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0.01f, 0.01f);
    clsGRAFIK figure;
    scale(figure, 100);
    EXPECT_FALSE(bar.isHidden());
    // The range 0 to 2 at 0.01 per millimetre needs 200 mm, and 100 mm are visible. Half of the
    // bar's 10000 steps make a page.
    EXPECT_EQ(bar.pageStep(), 5000);
    EXPECT_EQ(bar.singleStep(), 100);
    EXPECT_TRUE(surface.operations().empty());

    bar.setValue(5000);
    clsGRAFIK again;
    scale(again, 100);
    // The bar at 5000 of 10000 is halfway through the 100 mm that do not fit, which shifts the
    // plot by -50 mm.
    EXPECT_NEAR(again.scaleValues().XOFF, 0.5 * (100 - 200), 1e-3);

    storeSettings(1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0.01f, 0.01f);
    clsGRAFIK wide;
    // The range now needs 100 mm and 150 are there: the bar hides, the offset returns to 0 in
    // spite of the earlier scrolling, and the axes are drawn again.
    scale(wide, 150);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(wide.scaleValues().XOFF, 0);
    EXPECT_FALSE(surface.operations().empty());
}

TEST_F(ScaleDriverTest, AFailedReadEndsWithTheDataLayersMessageOnly)
{
    workspace.cnnX().Execute(QStringLiteral("DROP TABLE [G0]"));
    // One box is scripted, for OX. The run has to end at that failed read instead of reporting
    // further columns.
    dialogs.expectMessage(data::singleReadFailed(platform::Value(), "OX", "G0"), data::dataErrorTitle, Buttons::OKOnly,
                          Answer::OK);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.SKALEN(0);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(figure.isScaled());
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(ScaleDriverTest, AFailedWriteIsReportedAndTheFigureIsStillDrawn)
{
    storeSettings(1, 1, 11, 5, 11, 5, 0, 0, 0, 3.5f);
    // The trigger aborts updates of the row but leaves reading possible, so SKALEN gets its
    // settings and fails at storing.
    workspace.cnnX().Execute(
        QStringLiteral("CREATE TRIGGER [keep] BEFORE UPDATE ON [G0] BEGIN SELECT RAISE(ABORT, 'read-only'); END"));
    // Three writes fail, one box each. YMAX is not among them, because without EBOYMAX it is taken
    // from the row as 3.5.
    for (const auto& [column, value] : {std::pair{"XMAX", 1.0f}, {"MX", 1.0f / 129}, {"MY", 3.5f / 59}})
        dialogs.expectMessage(data::singleWriteFailed(platform::Value::fromSingle(value), column, "G0"),
                              data::dataErrorTitle, Buttons::OKOnly, Answer::OK);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEBOXMAX(true);
    usePageLists(figure);
    const std::vector<float> loads{0.52f};
    figure.SKALEN(-1, &loads);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(figure.isScaled());
    EXPECT_FLOAT_EQ(figure.scaleValues().XMAX, 1);
    // The row keeps its old 0 while the figure goes on with the 1 it computed.
    EXPECT_EQ(stored("XMAX"), 0.0);
    EXPECT_FALSE(drawn(Kind::Segment).empty());
}

// A drawing holds back the reset of its scales: SKALEN reads them as 0 and computes them again,
// and what it stores ends the hold. Where it cannot compute them, the hold stores the reset as it
// goes, and the row holds 0 as if the reset had been stored at once.
TEST_F(ScaleDriverTest, AHeldResetIsReadAsZerosAndStoredOnlyWhenNoScalesAre)
{
    // The range matches the page without margins, so computed scales are 1 and 1. If the hold were
    // ignored, the stored 0.25 and 0.5 would show up instead.
    storeSettings(1, 1, 0, 0, 0, 0, 0, 145, 0, 75, 0.25f, 0.5f);
    int resetsStored = 0;
    const auto storeReset = [&] {
        ++resetsStored;
        workspace.cnnX().Execute(QStringLiteral("UPDATE [G0] SET [MX]=0, [MY]=0"));
    };
    {
        const drawing::HeldScaleReset reset(0, 11, storeReset);
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        figure.SKALEN(0);
        // The hold has ended inside the block, before its object is destroyed, so the destructor
        // has no reset left to store.
        EXPECT_FALSE(drawing::HeldScaleReset::held(0, 11));
    }
    EXPECT_EQ(resetsStored, 0);
    EXPECT_EQ(stored("MX"), 1.0);
    EXPECT_EQ(stored("MY"), 1.0);

    // Margins of 100 and 45 use up the 145 mm of width, so the scale would need a division by 0.
    storeSettings(1, 1, 100, 45, 10, 10, 0, 10, 0, 10, 0.25f, 0.5f);
    dialogs.expectMessage("VB-Fehler:11\nDivision durch Null", "Skalen", Buttons::OKCancel, Answer::OK);
    {
        const drawing::HeldScaleReset reset(0, 11, storeReset);
        clsGRAFIK figure;
        figure.setEOBJEKT(&surface);
        figure.SKALEN(0);
        // The old value is still in the row here; the reset is written when the hold leaves the
        // block.
        EXPECT_EQ(stored("MX"), 0.25);
    }
    EXPECT_EQ(resetsStored, 1);
    EXPECT_EQ(stored("MX"), 0.0);
    EXPECT_TRUE(dialogs.allAnswered());
}

// The guards: each draws nothing for its element, shows at most one box and ends.

TEST_F(ScaleDriverTest, AZeroScaleIsReportedOnceAndDrawsNothing)
{
    storeSettings(1, 1, 10, 10, 10, 10, 5, 5, 0, 10);
    dialogs.expectMessage("VB-Fehler:11\nDivision durch Null", "Skalen", Buttons::OKCancel, Answer::OK);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // The one candidate, 5 with a width of 0, gives no way to widen the range from 5 to 5, so the
    // x scale stays 0.
    figure.setELXMIN(std::vector<double>{5});
    figure.setELXDIFF(std::vector<double>{0});
    figure.SKALEN(0);
    EXPECT_FALSE(figure.isScaled());
    EXPECT_TRUE(surface.operations().empty());
    float x = 1, y = 1, xp = -7, yp = -7;
    figure.KOORDTRANS(x, y, xp, yp);
    // The -7 marks an untouched result. The axes are converted separately: x has no scale and is
    // skipped, y is still computed.
    EXPECT_EQ(xp, -7); // left unchanged, no further box
    EXPECT_NE(yp, -7);
    QString text = "P";
    figure.TEXT(1, 1, text, 1, 0, 0, 0);
    EXPECT_TRUE(drawn(Kind::Text).empty());
}

TEST_F(ScaleDriverTest, APlotAreaWithoutWidthIsReportedOnce)
{
    storeSettings(1, 1, 100, 45, 10, 10, 0, 10, 0, 10);
    // This time the box is answered with Cancel; the run ends without drawing, whichever button is
    // chosen.
    dialogs.expectMessage("VB-Fehler:11\nDivision durch Null", "Skalen", Buttons::OKCancel, Answer::Cancel);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.SKALEN(0);
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(ScaleDriverTest, ATickCountOfZeroDrawsTheAxisWithoutTicks)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 10, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEY(0);
    // Grid lines sit on ticks, so the two grid divisions yield nothing when there are no ticks to
    // divide.
    useLists(figure, Axis::X,
             {.minima = List{0, 10}, .widths = List{10}, .ticks = List{0}, .grids = List{2}, .labels = {}});
    figure.SKALEN(0);
    EXPECT_EQ(drawn(Kind::Segment).size(), 1u); // the axis line alone
    EXPECT_TRUE(drawn(Kind::Text).empty());
}

TEST_F(ScaleDriverTest, MissingCandidateListsDrawNoTicks)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 10, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    // One missing list is enough to leave an axis without ticks: x lacks its widths and y its
    // minima. The scales themselves come from the row's range.
    figure.setELXDIFF(std::nullopt);
    figure.setELYMIN(std::nullopt);
    figure.setEXYIT(1); // an equal-scale run on y, which has no lists
    figure.SKALEN(0);
    EXPECT_TRUE(figure.isScaled());
    EXPECT_TRUE(figure.xTicks().values.empty());
    EXPECT_TRUE(figure.yTicks().values.empty());
    EXPECT_EQ(drawn(Kind::Segment).size(), 2u); // the two axis lines
}

TEST_F(ScaleDriverTest, ALogarithmicAxisFromZeroDrawsNoTicks)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 100, 0, 10);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEY(0);
    figure.setESKTX(1);
    // Zero has no logarithm, so a range starting there yields no tick values, and the axis line is
    // drawn alone.
    useLists(figure, Axis::X,
             {.minima = List{0, 1, 10, 100}, .widths = {}, .ticks = List{10}, .grids = List{10}, .labels = {}});
    figure.SKALEN(0);
    EXPECT_TRUE(figure.xTicks().values.empty());
    EXPECT_EQ(drawn(Kind::Segment).size(), 1u);
}

TEST_F(ScaleDriverTest, ANegativeMarkupCountInATitleShowsOneBox)
{
    storeSettings(1, 1, 10, 10, 10, 10, 0, 10, 0, 10);
    dialogs.expectMessage("VB-Fehler: 5\nUnzulässiger Prozeduraufruf oder ungültiges Argument", "Text",
                          Buttons::OKCancel, Answer::OK);
    clsGRAFIK figure;
    figure.setEOBJEKT(&surface);
    figure.setEAXEY(0);
    // The number in the markup is a count of characters, and -2 raises error 5. The piece before
    // it is already drawn by then, so "Last " remains and the rest is dropped.
    figure.setETEXTX("Last {h,-2}xy");
    figure.SKALEN(0);
    const auto texts = drawn(Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Last ");
}

} // namespace
