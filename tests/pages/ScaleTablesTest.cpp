#include "pages/ScaleTables.h"

#include <gtest/gtest.h>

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

} // namespace
