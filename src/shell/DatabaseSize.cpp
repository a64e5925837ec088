#include "shell/DatabaseSize.h"

#include <cmath>

namespace shell {

namespace {

float roundToTenths(float value)
{
    // nearbyint follows the default rounding mode: halves go to the even digit.
    return std::nearbyint(value * 10.0f) / 10.0f;
}

} // namespace

float sizeInMegabytes(qint64 bytes) { return roundToTenths(static_cast<float>(bytes / 1e6)); }

float compactionPercent(float sizeBefore, float sizeAfter)
{
    if (sizeBefore == 0.0f)
        return 0.0f;
    return roundToTenths((sizeBefore - sizeAfter) * 100.0f / sizeBefore);
}

} // namespace shell
