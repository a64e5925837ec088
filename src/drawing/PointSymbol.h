#pragma once

namespace platform {
class DrawingSurface;
}

namespace drawing {

// The point symbols of the figures, in millimetres around a centre, in the surface's ForeColor:
// 0 cross, 1 filled square, 2 open square, 3 filled circle, 4 open circle, 5 triangle, 6 star.
// Any other number draws nothing.
void drawPointSymbol(platform::DrawingSurface& surface, int number, float cx, float cy);

} // namespace drawing
