#pragma once

namespace loadtest {

// The value at x on the line through (x1, y1) and (x2, y2), in single precision.
// At x == x1 the answer is y1 itself, so a point that lies on a stage or on the one-minute
// mark takes its own value instead of a rounded one. Equal abscissae with x elsewhere have no
// line through them and give 0.
float LININT(float x1, float x2, float x, float y1, float y2);

} // namespace loadtest
