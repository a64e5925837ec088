#include "loadtest/Interpolation.h"

namespace loadtest {

float LININT(float x1, float x2, float x, float y1, float y2)
{
    if (x == x1)
        return y1;
    if (x2 == x1)
        return 0;
    // Measured back from the second point, so x == x2 gives y2 without rounding.
    const float rise = (y2 - y1) * (x2 - x);
    return y2 - rise / (x2 - x1);
}

} // namespace loadtest
