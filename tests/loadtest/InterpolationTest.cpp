/*
 * Checks straight-line interpolation between two points, including both ends, a falling line and
 * two points with the same x, then pins down exactness at the lower end.
 */
#include "loadtest/Interpolation.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct InterpolationCase {
    const char* name;
    float x1, x2, x, y1, y2;
    float expected;
};

class InterpolationTest : public ::testing::TestWithParam<InterpolationCase> { };

TEST_P(InterpolationTest, GivesTheValueOnTheLine)
{
    const InterpolationCase& c = GetParam();
    EXPECT_FLOAT_EQ(loadtest::LININT(c.x1, c.x2, c.x, c.y1, c.y2), c.expected);
}

// When x1 equals x2 the slope would divide by zero, so two results are fixed: y1 if x lies on them
// (7, not 9), and 0 if it lies elsewhere.
INSTANTIATE_TEST_SUITE_P(Cases, InterpolationTest,
                         ::testing::Values(
                             // 30 − 20 · (2 − 1.5) / (2 − 0.5) = 23.333…
                             InterpolationCase{"between", 0.5f, 2.0f, 1.5f, 10.0f, 30.0f, 30.0f - 20.0f * 0.5f / 1.5f},
                             InterpolationCase{"at_the_upper_end", 0.5f, 1.0f, 1.0f, 10.0f, 30.0f, 30.0f},
                             InterpolationCase{"at_the_lower_end", 1.0f, 3.0f, 1.0f, 10.0f, 30.0f, 10.0f},
                             InterpolationCase{"falling_line", 0.0f, 4.0f, 1.0f, 8.0f, 0.0f, 6.0f},
                             InterpolationCase{"both_ends_at_x", 1.0f, 1.0f, 1.0f, 7.0f, 9.0f, 7.0f},
                             InterpolationCase{"both_ends_elsewhere", 2.0f, 2.0f, 1.0f, 7.0f, 9.0f, 0.0f}),
                         CaseName());

TEST(InterpolationExactness, APointOnTheLowerEndKeepsItsValueToTheLastBit)
{
    // y2 − (y2 − y1) · (x2 − x1) / (x2 − x1) is not y1 in single precision for these values.
    const float y1 = 0.01f;
    const float y2 = 0.05f;
    // EXPECT_EQ is deliberate, since EXPECT_FLOAT_EQ would accept a result a few last bits away
    // from y1.
    EXPECT_EQ(loadtest::LININT(0.3f, 0.5f, 0.3f, y1, y2), y1);
}

} // namespace
