/*
 * Gives the direction of a line as a non-negative angle in radians, and turns a world angle into a
 * page angle by the axis directions.
 */
#include "drawing/PageAngles.h"

#include <cmath>

namespace drawing {

float directionAngle(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    if (dy == 0)
        return dx > 0 ? 0.0f : kPi;
    const float a = std::atan(dy / dx);
    if (dx > 0)
        return dy > 0 ? a : a + kTwoPi;
    // For a line going (-1, 1) the arctangent is -pi / 4, so the sum is 3 pi / 4.
    return a + kPi;
}

float pageAngle(int16_t ox, int16_t oy, float worldAngle)
{
    if (ox == 1 && oy == 1)
        return kTwoPi - worldAngle;
    if (ox == -1 && oy == 1)
        return kPi + worldAngle;
    if (ox == 1 && oy == -1)
        return worldAngle;
    return kPi - worldAngle;
}

} // namespace drawing
