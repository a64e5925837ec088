#include "grid/RowFilter.h"

#include <gtest/gtest.h>

TEST(RowFilterStep, TheStepIsTheStretchOverTheCountRoundedToEven)
{
    EXPECT_EQ(grid::RowFilter::stepFor(1, 11, 4), 2) << "2.5";
    EXPECT_EQ(grid::RowFilter::stepFor(1, 8, 2), 4) << "3.5";
    EXPECT_EQ(grid::RowFilter::stepFor(1, 10, 5), 2) << "1.8";
    EXPECT_EQ(grid::RowFilter::stepFor(1, 2, 3), 1) << "0.33, never 0";
}
