#include "pages/ScaleTables.h"

#include "drawing/AxisRange.h"
#include "pages/AxisChoice.h"
#include "support/LocaleScope.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <cstddef>

namespace {

// One span of an axis table with what belongs to it, and the tick and label steps that follow
// from them, written down independently as a check on both.
struct SpanRow {
    double span;
    double ticks;
    double labels;
    double tickStep;
    double labelStep;
};

void expectTable(const pages::ScaleTable& table, const std::vector<double>& minima, const std::vector<SpanRow>& rows)
{
    EXPECT_EQ(table.minima, minima);
    ASSERT_EQ(table.spans.size(), rows.size());
    ASSERT_EQ(table.ticks.size(), rows.size());
    ASSERT_EQ(table.labels.size(), rows.size());
    // One grid division for every span, and two more entries that belong to no span.
    EXPECT_EQ(table.grids, std::vector<double>(rows.size() + 2, 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpanRow& row = rows[i];
        EXPECT_EQ(table.spans[i], row.span) << "row " << i;
        EXPECT_EQ(table.ticks[i], row.ticks) << "span " << row.span;
        EXPECT_EQ(table.labels[i], row.labels) << "span " << row.span;
        EXPECT_NEAR(table.spans[i] / table.ticks[i], row.tickStep, 1e-12) << "span " << row.span;
        EXPECT_NEAR(table.spans[i] / table.labels[i], row.labelStep, 1e-12) << "span " << row.span;
    }
}

// Irregular rows are meant: span 7 has ten ticks of 0.7, span 35 ten of 3.5, span 70 eight of
// 8.75, span 2.5 five where span 25 has ten, span 3.5 seven where span 35 has ten.
TEST(ScaleTables, LoadSettlementTableHoldsEveryEntryIncludingTheIrregularRows)
{
    const std::vector<double> minima{0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,
                                     10, 15,  20, 25,  30, 35,  40, 45,  50, 60,  70, 80, 90, 100};
    const std::vector<SpanRow> rows{
        {0.5, 10, 5, 0.05, 0.1}, {1, 10, 5, 0.1, 0.2}, {1.5, 6, 3, 0.25, 0.5}, {2, 8, 4, 0.25, 0.5},
        {2.5, 5, 5, 0.5, 0.5},   {3, 6, 6, 0.5, 0.5},  {3.5, 7, 7, 0.5, 0.5},  {4, 8, 4, 0.5, 1},
        {4.5, 6, 3, 0.75, 1.5},  {5, 10, 5, 0.5, 1},   {6, 6, 3, 1, 2},        {7, 10, 5, 0.7, 1.4},
        {8, 8, 4, 1, 2},         {9, 6, 3, 1.5, 3},    {10, 10, 5, 1, 2},      {15, 6, 3, 2.5, 5},
        {20, 8, 4, 2.5, 5},      {25, 10, 5, 2.5, 5},  {30, 6, 3, 5, 10},      {35, 10, 5, 3.5, 7},
        {40, 8, 4, 5, 10},       {45, 6, 3, 7.5, 15},  {50, 10, 5, 5, 10},     {60, 6, 3, 10, 20},
        {70, 8, 4, 8.75, 17.5},  {80, 8, 4, 10, 20},   {90, 6, 3, 15, 30},     {100, 10, 5, 10, 20},
    };
    expectTable(pages::loadSettlementScale(), minima, rows);
}

// Span 0.35 labels its two ends only: seven ticks, one label division.
TEST(ScaleTables, CreepTableHoldsEveryEntryIncludingSpan035LabelledAtItsEnds)
{
    const std::vector<double> minima{-5,   -4.5, -4,    -3.5, -3,    -2.5, -2,    -1.5, -1,    -0.9, -0.8,  -0.7,
                                     -0.6, -0.5, -0.45, -0.4, -0.35, -0.3, -0.25, -0.2, -0.15, -0.1, -0.05, 0,
                                     0.05, 0.1,  0.15,  0.2,  0.25,  0.3,  0.35,  0.4,  0.45,  0.5,  0.6,   0.7,
                                     0.8,  0.9,  1,     1.5,  2,     2.5,  3,     3.5,  4,     4.5,  5,     6,
                                     7,    8,    9,     10,   20,    30,   40,    50};
    const std::vector<SpanRow> rows{
        {0.05, 5, 5, 0.01, 0.01},  {0.1, 4, 2, 0.025, 0.05}, {0.15, 6, 3, 0.025, 0.05}, {0.2, 8, 4, 0.025, 0.05},
        {0.25, 5, 5, 0.05, 0.05},  {0.3, 6, 3, 0.05, 0.1},   {0.35, 7, 1, 0.05, 0.35},  {0.4, 8, 4, 0.05, 0.1},
        {0.45, 6, 3, 0.075, 0.15}, {0.5, 10, 5, 0.05, 0.1},  {0.6, 6, 3, 0.1, 0.2},     {0.7, 10, 5, 0.07, 0.14},
        {0.8, 8, 4, 0.1, 0.2},     {0.9, 6, 3, 0.15, 0.3},   {1, 10, 5, 0.1, 0.2},      {1.5, 6, 3, 0.25, 0.5},
        {2, 8, 4, 0.25, 0.5},      {2.5, 10, 5, 0.25, 0.5},  {3, 6, 3, 0.5, 1},         {3.5, 10, 5, 0.35, 0.7},
        {4, 8, 4, 0.5, 1},         {4.5, 6, 3, 0.75, 1.5},   {5, 10, 5, 0.5, 1},        {6, 6, 3, 1, 2},
        {7, 8, 4, 0.875, 1.75},    {8, 8, 4, 1, 2},          {9, 6, 3, 1.5, 3},         {10, 10, 5, 1, 2},
        {20, 4, 2, 5, 10},         {30, 4, 2, 7.5, 15},      {40, 4, 2, 10, 20},        {50, 4, 2, 12.5, 25},
    };
    expectTable(pages::creepScale(), minima, rows);
}

// One axis as a fit leaves it.
struct FittedAxis {
    float minimum = 0, maximum = 0;
    drawing::AxisTicks ticks;
};

FittedAxis fitted(const pages::ScaleTable& table, const drawing::AxisRangeRequest& request, float minimum,
                  float maximum)
{
    const drawing::AxisCandidates candidates{table.minima, table.spans, table.ticks, table.grids, table.labels};
    FittedAxis axis{minimum, maximum, {}};
    axis.ticks = drawing::AxisRange::fit(request, axis.minimum, axis.maximum, candidates);
    return axis;
}

void expectSameAxis(const FittedAxis& again, const FittedAxis& first)
{
    EXPECT_EQ(again.minimum, first.minimum);
    EXPECT_EQ(again.maximum, first.maximum);
    EXPECT_EQ(again.ticks.values, first.ticks.values);
    EXPECT_EQ(again.ticks.count, first.ticks.count);
    EXPECT_EQ(again.ticks.gridDivisions, first.ticks.gridDivisions);
    EXPECT_EQ(again.ticks.labelDivisions, first.ticks.labelDivisions);
}

// Every pair of a candidate minimum and a candidate span of both tables, as data an axis is
// fitted to: `check` gets the table and the axis fitted from the data, as SKALEN stores it.
void forEveryFitFromTheData(const std::function<void(const pages::ScaleTable&, const FittedAxis&)>& check)
{
    for (const pages::ScaleTable* table : {&pages::loadSettlementScale(), &pages::creepScale()}) {
        for (const double minimum : table->minima) {
            for (const double span : table->spans) {
                SCOPED_TRACE(testing::Message() << "minimum " << minimum << ", span " << span);
                const std::vector<float> data{float(minimum), float(minimum + span)};
                check(*table, fitted(*table, {-1, true, true, 0, &data}, 0, 0));
            }
        }
    }
}

// Drawn again from the bounds it stored, an axis must come out as it was, or every redraw and
// print would move it.
TEST(ScaleTables, RangesFittedFromTheDataAreFittedToThemselvesAgain)
{
    forEveryFitFromTheData([](const pages::ScaleTable& table, const FittedAxis& first) {
        expectSameAxis(fitted(table, {0, false, false, 0, nullptr}, first.minimum, first.maximum), first);
    });
}

// The axis dialog preselects the stored range; OK without a change stores it again as minimum
// plus span, and the figure draws the axis it had.
TEST(ScaleTables, TheAxisDialogsUnchangedChoiceDrawsTheSameAxis)
{
    LocaleScope german(platform::UserLocale::german());
    forEveryFitFromTheData([](const pages::ScaleTable& table, const FittedAxis& first) {
        const pages::AxisChoice choice =
            pages::choiceFor({0, 0, first.minimum, first.maximum}, table.spans, table.spans);
        EXPECT_TRUE(pages::candidateTexts(table.minima).contains(choice.yMinimum)) << choice.yMinimum.toStdString();
        EXPECT_TRUE(pages::candidateTexts(table.spans).contains(choice.ySpan)) << choice.ySpan.toStdString();
        const pages::AxisRanges chosen = pages::rangesChosen(choice);
        expectSameAxis(fitted(table, {0, false, false, 0, nullptr}, chosen.YMIN, chosen.YMAX), first);
    });
}

} // namespace
