#pragma once

#include "drawing/LineClipper.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace drawing {

// Circles and arcs on the page, kept inside a plot area. Page angles turn from the rightward
// towards the downward direction (clockwise as seen); the surface's arc primitive takes angles
// counter-clockwise as seen, so page angle w is primitive angle 2 pi - w.
struct PageCircle {
    float x = 0;
    float y = 0;
    float radius = 0;
};

// Where a circle crosses the vertical line at x (the y values) or the horizontal line at y
// (the x values), smaller first; nothing when the line misses it, twice the same for a tangent.
std::optional<std::pair<float, float>> crossingsWithVertical(const PageCircle& circle, float x);
std::optional<std::pair<float, float>> crossingsWithHorizontal(const PageCircle& circle, float y);

// The centre lies in the area (borders included) and no corner of the area lies beyond the radius.
bool plotAreaInsideCircle(const PageCircle& circle, const ClipRect& plot);

// The page angles of the chord ends from one page angle to another the direct way, in steps of
// 10 degrees, the final chord 10 degrees or less; none for an empty arc. More than 32767 chords
// overflow (error 6).
std::vector<float> chordAngles(float from, float to);

// What the arc primitive is to draw for an arc between two world angles (al2 already 0 -> 2 pi)
// under the figure's axis directions: the whole circle at once, or arcs from start to end
// (primitive angles), in drawing order. A walk around the plot area that meets the circle an odd
// number of times draws nothing; an arc whose angle stays negative ends the drawing there.
struct PrimitiveArc {
    float start = 0;
    float end = 0;
};
struct ArcPlan {
    enum class Outcome { Drawn, OddCrossings, NegativeAngle };
    Outcome outcome = Outcome::Drawn;
    bool wholeCircle = false;
    std::vector<PrimitiveArc> arcs;
};
ArcPlan planArcs(const PageCircle& circle, const ClipRect& plot, float al1, float al2, int16_t ox, int16_t oy);

} // namespace drawing
