/*
 * Checks the mean, standard deviation and coefficient of variation that STATISTIK returns for a
 * column of floats. Small columns run through one parameterised comparison, while two separate
 * tests pin the loss of digits in single precision and the limit on the number of values. The
 * results are optionals, so a value that must be missing is checked as strictly as a number.
 */
#include "drawing/Statistics.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <cmath>
#include <gtest/gtest.h>

using drawing::STATISTIK;

namespace {

struct StatisticsCase {
    std::string name;
    std::vector<float> values;
    std::optional<float> mean, deviation, coefficient;
};

class StatisticsTest : public testing::TestWithParam<StatisticsCase> { };

TEST_P(StatisticsTest, GivesMeanDeviationAndCoefficient)
{
    const StatisticsCase& c = GetParam();
    const drawing::ColumnStatistics s = STATISTIK(c.values);
    // ASSERT_EQ leaves only this lambda, so a mismatch in one result still lets the other two be
    // checked; it also keeps *got from being read when empty.
    const auto expectNear = [](std::optional<float> got, std::optional<float> want, const char* what) {
        ASSERT_EQ(got.has_value(), want.has_value()) << what;
        if (want) {
            EXPECT_NEAR(*got, *want, 1e-6) << what;
        }
    };
    expectNear(s.mean, c.mean, "mean");
    expectNear(s.standardDeviation, c.deviation, "standard deviation");
    expectNear(s.coefficientOfVariation, c.coefficient, "coefficient of variation");
}

// The deviation divides by n - 1: 2, 4 and 6 lie 2, 0 and 2 from their mean 4, which gives sqrt(8
// / 2) = 2 and a coefficient of 2 / 4 = 0.5.
INSTANTIATE_TEST_SUITE_P(Columns, StatisticsTest,
                         testing::Values(StatisticsCase{"two four six", {2, 4, 6}, 4.0f, 2.0f, 0.5f},
                                         StatisticsCase{"one value", {5}, 5.0f, 0.0f, 0.0f},
                                         StatisticsCase{"equal values", {3, 3, 3}, 3.0f, 0.0f, 0.0f},
                                         // Mean 0: no coefficient instead of a division by zero.
                                         StatisticsCase{
                                             "mean zero", {-1, 1}, 0.0f, float(std::sqrt(2.0)), std::nullopt},
                                         StatisticsCase{"empty column", {}, std::nullopt, std::nullopt, std::nullopt}),
                         CaseName());

TEST(StatisticsOnePass, LargeValuesWithASmallSpreadLoseDigitsLikeTheSinglePrecisionSums)
{
    // The sum of squares kept as a single rounds 48024005 to 48024004, so the spread about the
    // mean is 1 instead of 2: the deviation is the square root of 1/2, where two passes give 1.
    const drawing::ColumnStatistics s = STATISTIK({4000, 4001, 4002});
    EXPECT_EQ(*s.mean, 4001.0f);
    EXPECT_FLOAT_EQ(*s.standardDeviation, float(std::sqrt(0.5)));
}

TEST(StatisticsOnePass, MoreThan32767ValuesOverflow)
{
    // 32768 is one more than a signed 16-bit integer can hold.
    EXPECT_EQ(errorNumberOf([] { STATISTIK(std::vector<float>(32768, 1.0f)); }), platform::err::Overflow);
}

} // namespace
