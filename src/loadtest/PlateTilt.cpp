#include "loadtest/PlateTilt.h"

#include "loadtest/PlaneInclination.h"
#include "loadtest/RequireFinite.h"

#include <cmath>

namespace loadtest {

float largestTilt(const TestSetup& setup, const std::vector<Reading>& readings)
{
    if (setup.M1 || readings.empty())
        return 0;

    // Gauge 1 at (0, 0), gauge 2 at (a, 0), gauge 3 at the apex of the equilateral triangle.
    const float side = setup.UAB / 1000;
    const float apexX = side / 2;
    const float apexY = static_cast<float>(static_cast<double>(side / 2) * std::sqrt(3.0));

    // Heights in metres: dial units / UF are mm. Dividing by the one product UF · 1000 makes the
    // usual factor of 100 divide by exactly 100000.
    const float divisor = setup.UF * 1000;
    const Reading& zero = readings.front();
    float largest = 0;
    for (const Reading& reading : readings) {
        const float z1 = requireFinite((reading.S1 - zero.S1) / divisor);
        const float z2 = requireFinite((reading.S2 - zero.S2) / divisor);
        const float z3 = requireFinite((reading.S3 - zero.S3) / divisor);
        const float tilt = std::fabs(requireFinite(EBENENNEIGUNG(0, 0, z1, side, 0, z2, apexX, apexY, z3)));
        if (tilt > largest)
            largest = tilt;
    }
    return requireFinite(largest * 100);
}

} // namespace loadtest
