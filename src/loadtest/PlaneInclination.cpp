#include "loadtest/PlaneInclination.h"

#include <cmath>

namespace loadtest {

namespace {

struct Vector3 {
    float x, y, z;
};

Vector3 cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, -(a.x * b.z - a.z * b.x), a.x * b.y - a.y * b.x};
}

} // namespace

float EBENENNEIGUNG(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3)
{
    const Vector3 a{x2 - x1, y2 - y1, z2 - z1};
    const Vector3 b{x3 - x1, y3 - y1, z3 - z1};
    const Vector3 normal = cross(a, b);

    // The direction of steepest slope is perpendicular both to the normal and to a horizontal
    // line of the plane; when A is not horizontal itself, a horizontal line is built from A and B.
    Vector3 slope;
    if (std::fabs(a.z) >= 1e-10f) {
        const float f = -b.z / a.z;
        const Vector3 horizontal{f * a.x + b.x, f * a.y + b.y, 0};
        slope = cross(normal, horizontal);
    } else {
        slope = cross(a, normal);
    }

    const double sx = slope.x;
    const double sy = slope.y;
    const double sz = slope.z;
    const float length = static_cast<float>(std::sqrt(sx * sx + sy * sy + sz * sz));
    if (length != 0)
        slope.z /= length;
    return slope.z;
}

} // namespace loadtest
