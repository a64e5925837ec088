#pragma once

#include <cstdint>

namespace drawing {

// Angles as the drawing classes keep them, in single precision.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kOneDegree = 0.017453292f;

// The direction of the vector from point 1 to point 2 in [0, 2 pi), turning from the x direction
// towards the y direction of the coordinates given: on the page, clockwise as seen. Two equal
// points give 0.
float directionAngle(float x1, float y1, float x2, float y2);

// The page angle of a world angle under the figure's axis directions (OX 1: x grows to the
// right; OY 1: y grows upwards).
float pageAngle(int16_t ox, int16_t oy, float worldAngle);

// An angle beyond a full turn brought back by one turn; others as they are.
inline float belowFullTurn(float angle) { return angle > kTwoPi ? angle - kTwoPi : angle; }

} // namespace drawing
