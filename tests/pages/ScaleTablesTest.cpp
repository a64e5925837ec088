#include "pages/ScaleTables.h"

#include "drawing/AxisRange.h"

#include <algorithm>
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

// A range fitted from the data is stored as singles; drawn again from the stored bounds, it
// must come out the same, or every redraw and print would move the axis.
void expectStoredRangesStayPut(const pages::ScaleTable& table)
{
    drawing::AxisCandidates candidates{table.minima, table.spans, table.ticks, table.grids, table.labels};
    for (const double minimum : table.minima) {
        for (const double span : table.spans) {
            const std::vector<float> data{float(minimum), float(minimum + span)};
            float fittedMin = 0, fittedMax = 0;
            const drawing::AxisTicks fitted =
                drawing::AxisRange::fit({-1, true, true, 0, &data}, fittedMin, fittedMax, candidates);
            float storedMin = fittedMin, storedMax = fittedMax;
            const drawing::AxisTicks refitted =
                drawing::AxisRange::fit({0, false, false, 0, &data}, storedMin, storedMax, candidates);
            SCOPED_TRACE(testing::Message() << "minimum " << minimum << ", span " << span);
            EXPECT_EQ(storedMin, fittedMin);
            EXPECT_EQ(storedMax, fittedMax);
            EXPECT_EQ(refitted.values, fitted.values);
            EXPECT_EQ(refitted.count, fitted.count);
            EXPECT_EQ(refitted.gridDivisions, fitted.gridDivisions);
            EXPECT_EQ(refitted.labelDivisions, fitted.labelDivisions);
        }
    }
}

TEST(ScaleTables, RangesFittedFromTheDataAreFittedToThemselvesAgain)
{
    expectStoredRangesStayPut(pages::loadSettlementScale());
    expectStoredRangesStayPut(pages::creepScale());
}

} // namespace
