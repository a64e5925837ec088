/*
 * Checks the arithmetic of a table's layout: section heights, the rows that fit, the window a
 * scroll bar selects, joined header cells, border lines and decimal alignment. Plain numbers in
 * millimetres go in and plain results come out, so no surface or widget is needed. Screen and
 * printer are given the same bar, because paper must show the rows the screen shows.
 */
#include "drawing/TableLayout.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace drawing;

namespace {

// Rows 3 mm apart with 1 mm above and below, under a 2-row header (8 mm) 2.5 mm from the top
// of a picture box 90 mm high with a 2.5 mm bottom margin: 25 of the body's rows fit.
const TableRows kRows{1, 3, 1};
const TablePlace kPlace{2.5f, 2.5f, 2.5f, 60};
constexpr float kHeader = 8, kBoxHeight = 90;

TEST(TableRows, ASectionIsTwiceTheSpacingAndItsRowsHigh)
{
    EXPECT_FLOAT_EQ(kRows.sectionHeight(2), 8);
    EXPECT_FLOAT_EQ((TableRows{1, 3, 2}).sectionHeight(3), 2 + 12 + 3);
    // 14.5 is the end of the first row (2.5 + 8 + 1 + 3) and 87.5 the limit (90 - 2.5). Another 24
    // rows of 3 mm end at 86.5, so index 24 is the last. A first row past the limit gives -1.
    EXPECT_EQ(kRows.lastFittingRow(40, 14.5f, 87.5f), 24);
    EXPECT_EQ(kRows.lastFittingRow(40, 90, 87.5f), -1);
    EXPECT_EQ(kRows.lastFittingRow(10, 14.5f, 87.5f), 9);
}

struct WindowCase {
    std::string name;
    int value;
    int16_t first, last;
};

class ScrolledBodyTest : public testing::TestWithParam<WindowCase> { };

TEST_P(ScrolledBodyTest, ShowsTheWindowOfTheBarOnScreenAndOnPaper)
{
    const WindowCase& c = GetParam();
    // The call without a bar yields the bar's height, 76.5. The printer gets no box height, so
    // this value has to tell it how many rows the screen had room for.
    const BodyOnScreen top = bodyOnScreen(kRows, 40, kHeader, kPlace, kBoxHeight, {});
    ASSERT_EQ(top.bar, BodyOnScreen::Bar::Place);
    const BodyScrollBar bar{c.value, 0, 10000, true, top.placement.height};

    const BodyOnScreen screen = bodyOnScreen(kRows, 40, kHeader, kPlace, kBoxHeight, bar);
    EXPECT_EQ(screen.window.first, c.first);
    EXPECT_EQ(screen.window.last, c.last);
    EXPECT_FLOAT_EQ(screen.window.height, kRows.sectionHeight(25));

    const BodyWindow paper = bodyOnPrinter(kRows, 40, bar);
    EXPECT_EQ(paper.first, c.first);
    EXPECT_EQ(paper.last, c.last);
}

// With 25 of 40 rows visible the first row runs from 0 to 15, and the last is 24 further on: 8 +
// 24 = 32.
INSTANTIATE_TEST_SUITE_P(BarPositions, ScrolledBodyTest,
                         testing::Values(WindowCase{"top", 0, 0, 24},
                                         // 0.5 of the 15 rows below the window is 7.5: halves go to the even row.
                                         WindowCase{"middle", 5000, 8, 32}, WindowCase{"bottom", 10000, 15, 39}),
                         CaseName());

TEST(TableBody, TheBarIsPlacedBesideTheTableOnlyWhenTheRowsDoNotFit)
{
    const BodyOnScreen crowded = bodyOnScreen(kRows, 40, kHeader, kPlace, kBoxHeight, {});
    EXPECT_EQ(crowded.placement,
              (ScrollBarPlacement{2.5f + 60 + 1.5f, 2.5f + 8 + 0.5f, 5, 90 - 11 - 2.5f, 0, 10000, 2000, 300}));

    const BodyOnScreen roomy = bodyOnScreen(kRows, 20, kHeader, kPlace, kBoxHeight, {});
    EXPECT_EQ(roomy.bar, BodyOnScreen::Bar::Hide);
    EXPECT_EQ(roomy.window.first, 0);
    EXPECT_EQ(roomy.window.last, 19);

    // A hidden bar prints every row.
    const BodyWindow paper = bodyOnPrinter(kRows, 40, {5000, 0, 10000, false, 76.5f});
    EXPECT_EQ(paper.first, 0);
    EXPECT_EQ(paper.last, 39);
    EXPECT_FLOAT_EQ(paper.height, kRows.sectionHeight(40));
}

TEST(TableHeader, CellsJoinAcrossOpenBorders)
{
    using Cells = std::vector<std::pair<int, int>>;
    // An entry counts the header rows, from the top, in which the border after that column is
    // open. With 1, row 0 joins columns 0 and 1 and row 1 does not. Three columns need two
    // entries.
    const std::vector<int16_t> open{1, 0};
    EXPECT_EQ(headerCells(3, open, 0), (Cells{{0, 1}, {2, 2}}));
    EXPECT_EQ(headerCells(3, open, 1), (Cells{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(headerCells(3, {2, 2}, 1), (Cells{{0, 2}}));
    EXPECT_EQ(errorNumberOf([] { headerCells(3, {1}, 0); }), platform::err::SubscriptOutOfRange);

    // The line starts below the open rows, at 15 instead of 10 when one is open, and is absent
    // once both rows are.
    EXPECT_EQ(headerBorderLine(kRows, 2, 0, 10), (std::pair{10.0f, 18.0f}));
    EXPECT_EQ(headerBorderLine(kRows, 2, 1, 10), (std::pair{10 + 3 + 1 + 1.0f, 18.0f}));
    EXPECT_FALSE(headerBorderLine(kRows, 2, 2, 10));
    EXPECT_FALSE(headerBorderLine(kRows, 2, 3, 10));
}

TEST(TableColumns, NumbersAlignOnThePointTheFormatSets)
{
    // "0.00": the point ends at the column's centre.
    EXPECT_FLOAT_EQ(decimalAlignedLeft(10, 20, 4, "0.00"), 10 + 10 - 4);
    // "#0.0": the point lies late in the format, so right of the centre.
    EXPECT_FLOAT_EQ(decimalAlignedLeft(10, 20, 4, "#0.0"), 10 + 10 - 4 - 8.5f * (2 - 3) / 4);
    // The shift from the centre is divided by the format's length, which is 0 here.
    EXPECT_EQ(errorNumberOf([] { decimalAlignedLeft(10, 20, 4, ""); }), platform::err::DivisionByZero);
    EXPECT_EQ(pointPosition("12.25"), 3);
    EXPECT_EQ(pointPosition("12,25"), 0);
}

} // namespace
