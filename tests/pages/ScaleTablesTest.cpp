#include "pages/ScaleTables.h"

#include "drawing/AxisRange.h"
#include "pages/AxisChoice.h"
#include "support/LocaleScope.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

void expectWellFormed(const pages::ScaleTable& table, std::size_t minima, std::size_t spans)
{
    EXPECT_EQ(table.minima.size(), minima);
    EXPECT_EQ(table.spans.size(), spans);
    EXPECT_EQ(table.ticks.size(), spans);
    EXPECT_EQ(table.labels.size(), spans);
    EXPECT_EQ(table.grids.size(), spans + 2);
    EXPECT_TRUE(std::is_sorted(table.minima.begin(), table.minima.end()));
    EXPECT_TRUE(std::is_sorted(table.spans.begin(), table.spans.end()));
    // Labels fall on ticks: every row's tick count is a whole multiple of its label divisions.
    for (std::size_t i = 0; i < spans; ++i)
        EXPECT_EQ(int(table.ticks[i]) % int(table.labels[i]), 0) << "span " << table.spans[i];
}

TEST(ScaleTables, LoadSettlementTableHasItsIrregularRows)
{
    const pages::ScaleTable& table = pages::loadSettlementScale();
    expectWellFormed(table, 29, 28);
    EXPECT_EQ(table.minima.back(), 100);
    // Span 7: ten intervals of 0.7; span 35: ten of 3.5; span 70: eight of 8.75.
    EXPECT_EQ(table.ticks[11], 10);
    EXPECT_EQ(table.ticks[19], 10);
    EXPECT_EQ(table.ticks[24], 8);
}

TEST(ScaleTables, CreepTableLabelsSpan035AtItsEndsOnly)
{
    const pages::ScaleTable& table = pages::creepScale();
    expectWellFormed(table, 56, 32);
    EXPECT_EQ(table.minima.front(), -5);
    EXPECT_DOUBLE_EQ(table.minima[14], -0.45);
    EXPECT_DOUBLE_EQ(table.spans[6], 0.35);
    EXPECT_EQ(table.ticks[6], 7);
    EXPECT_EQ(table.labels[6], 1);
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
