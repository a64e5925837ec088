#pragma once

namespace loadtest {

// The signed sine of the inclination of the plane through P1, P2 and P3 against the horizontal.
// Three points on one line, or coinciding points, give 0.
float EBENENNEIGUNG(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);

} // namespace loadtest
