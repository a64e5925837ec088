/*
 * Checks how the largest tilt of a plate is worked out from three gauge series, and the plane
 * slope that serves as its building block. One table runs short reading series through largestTilt
 * and compares the result with a sine computed here from rise over run. Another test repeats the
 * calculation step by step with EBENENNEIGUNG and asks for the same bits. A second table gives
 * three points straight to EBENENNEIGUNG, including points that span no plane. The last test
 * expects an overflow to come out as an error number.
 */
#include "loadtest/PlateTilt.h"

#include "loadtest/PlaneInclination.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/ErrorNumber.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using loadtest::Reading;
using loadtest::TestSetup;

// A value of 1000 for UAB goes with a triangle side of 1 m in the expected results, so 500 stands
// for half a metre and 600 for 0.6 m.
TestSetup gauges(float UAB, float UF, bool oneGauge = false)
{
    TestSetup setup;
    setup.M1 = oneGauge;
    setup.UAB = UAB;
    setup.UF = UF;
    setup.A1A2 = 1;
    return setup;
}

// The sine of a plane that rises `rise` metres over the run `run` metres, in percent.
double tiltPercent(double rise, double run) { return 100 * rise / std::sqrt(run * run + rise * rise); }

// Equilateral triangle: the height is √(1² − 0.5²) = √0.75 ≈ 0.866 m. With one corner raised and
// the other two level, this height is the run of the steepest line.
const double triangleHeight = std::sqrt(0.75); // side 1 m

struct TiltCase {
    const char* name;
    TestSetup setup;
    std::vector<Reading> readings;
    double expected; // percent
};

class LargestTilt : public ::testing::TestWithParam<TiltCase> { };

TEST_P(LargestTilt, IsTheSteepestPlaneThroughTheThreeGauges)
{
    const TiltCase& c = GetParam();
    // Both sides are in percent. A rise of 0.01 m gives 1 / √(0.75 + 0.0001) ≈ 1.15462, and the
    // tolerance leaves room for single-precision arithmetic in the tested code.
    EXPECT_NEAR(loadtest::largestTilt(c.setup, c.readings), c.expected, 1e-5);
}

// 1000 dial units at 100 units per mm are 10 mm: 0.01 m over the triangle's height of 0.866 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargestTilt,
    ::testing::Values(TiltCase{"gauge_3_raised",
                               gauges(1000, 100),
                               {{0, 0, 5, 5, 5}, {0, 0, 5, 5, 1005}},
                               tiltPercent(0.01, triangleHeight)},
                      TiltCase{"gauge_1_raised",
                               gauges(1000, 100),
                               {{0, 0, 5, 5, 5}, {0, 0, 1005, 5, 5}},
                               tiltPercent(0.01, triangleHeight)},
                      TiltCase{"gauge_2_raised",
                               gauges(1000, 100),
                               {{0, 0, 5, 5, 5}, {0, 0, 5, 1005, 5}},
                               tiltPercent(0.01, triangleHeight)},
                      // The plate settles evenly in the end; the largest tilt lies in the middle of the test.
                      TiltCase{"largest_in_the_middle",
                               gauges(1000, 100),
                               {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 500}, {0, 0, 0, 0, 1000}, {0, 0, 1000, 1000, 1000}},
                               tiltPercent(0.01, triangleHeight)},
                      // A triangle of 500 mm: the same rise over half the height.
                      TiltCase{"smaller_triangle",
                               gauges(500, 100),
                               {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 1000}},
                               tiltPercent(0.01, triangleHeight / 2)},
                      // 50 units per mm: 1000 units are 20 mm.
                      TiltCase{"reading_factor_50",
                               gauges(1000, 50),
                               {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 1000}},
                               tiltPercent(0.02, triangleHeight)},
                      TiltCase{"even_settlement", gauges(1000, 100), {{0, 0, 0, 0, 0}, {0, 0, 700, 700, 700}}, 0.0},
                      TiltCase{"one_gauge", gauges(1000, 100, true), {{0, 0, 0, 0, 0}, {0, 0, 1000, 0, 5000}}, 0.0}),
    CaseName());

// Compares for equality, without a tolerance, so the steps below have to round exactly as
// largestTilt does. Changing a type or the order of operations on either side can alter the last
// bit and fail the test.
TEST(LargestTilt, WithAFactorOf100EqualsTheFixedDivisorOf100000BitForBit)
{
    const std::vector<Reading> readings{{0, 0, 1234.5f, 873.25f, 2001.75f},
                                        {0, 0, 1301.25f, 911.5f, 2100.5f},
                                        {0, 0, 1377.75f, 1003.f, 2133.25f},
                                        {0, 0, 1399.5f, 1088.75f, 2260.f},
                                        {0, 0, 1400.25f, 1090.5f, 2261.75f}};
    const float side = 0.6f;
    const float apexX = side / 2;
    // The root is multiplied in double and narrowed once at the end. Working in float throughout
    // could round differently.
    const float apexY = static_cast<float>(static_cast<double>(side / 2) * std::sqrt(3.0));
    float largest = 0;
    for (const Reading& r : readings) {
        // Each gauge is taken relative to its own first reading. The divisor is 100 units per mm
        // times 1000 mm per m: 1301.25 − 1234.5 = 66.75 units become 0.0006675 m.
        const float z1 = (r.S1 - readings[0].S1) / 100000.0f;
        const float z2 = (r.S2 - readings[0].S2) / 100000.0f;
        const float z3 = (r.S3 - readings[0].S3) / 100000.0f;
        // The absolute value is compared, so tilts of either sign compete for the maximum.
        largest = std::max(largest, std::fabs(loadtest::EBENENNEIGUNG(0, 0, z1, side, 0, z2, apexX, apexY, z3)));
    }
    // The factor that turns the sine into percent is applied once, after the maximum is found.
    EXPECT_EQ(loadtest::largestTilt(gauges(600, 100), readings), largest * 100);
}

struct PlaneCase {
    const char* name;
    // Three points one after the other, each as x, y, z, in the order in which EBENENNEIGUNG takes
    // them.
    float p[9];
    double expectedMagnitude;
};

class PlaneInclination : public ::testing::TestWithParam<PlaneCase> { };

TEST_P(PlaneInclination, IsTheSineOfTheSlope)
{
    const float* p = GetParam().p;
    const float sine = loadtest::EBENENNEIGUNG(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
    EXPECT_NEAR(std::fabs(sine), GetParam().expectedMagnitude, 1e-6);
}

// A plane rising 0.1 per unit has the sine 0.1 / √(1 + 0.01) ≈ 0.0995, not the tangent 0.1. Points
// on one line or on one spot define no plane; the expected result there is 0 rather than a NaN
// from dividing by a zero length.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneInclination,
    ::testing::Values(PlaneCase{"horizontal", {0, 0, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f}, 0.0},
                      // z = 0.1 · x: the first edge itself rises.
                      PlaneCase{"rising_along_x", {0, 0, 0, 1, 0, 0.1f, 0, 1, 0}, 0.1 / std::sqrt(1.01)},
                      // z = 0.1 · y: the first edge is horizontal.
                      PlaneCase{"rising_along_y", {0, 0, 0, 1, 0, 0, 0, 1, 0.1f}, 0.1 / std::sqrt(1.01)},
                      PlaneCase{"points_on_one_line", {0, 0, 0, 1, 1, 1, 2, 2, 2}, 0.0},
                      PlaneCase{"coinciding_points", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.0}),
    CaseName());

// 3e38 itself still fits a single, whose limit is about 3.4e38. Dividing it by the tiny factor
// leaves that range, and the call has to raise the overflow error instead of returning infinity.
TEST(LargestTilt, AHeightBeyondTheSingleRangeIsAnOverflow)
{
    const std::vector<Reading> readings{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 3e38f}};
    EXPECT_EQ(errorNumberOf([&] { loadtest::largestTilt(gauges(1000, 1e-6f), readings); }), platform::err::Overflow);
}

} // namespace
