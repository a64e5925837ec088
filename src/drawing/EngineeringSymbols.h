#pragma once

#include "drawing/LineClipper.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

namespace drawing {

// The geometry of the engineering symbols of a figure: strokes and arrow heads, each arrow as
// (tail, tip). Page points are millimetres, x to the right and y down.
struct SymbolStrokes {
    std::vector<Segment> lines;
    std::vector<Segment> arrows;
};

// Hatching under a ground surface from a world point: `repeats` times six strokes of the given
// length (world units, or millimetres when inMillimetres) 45 degrees either side of the ground
// line inclined by groundDegrees. World strokes; mx and my are world units per millimetre and
// yUp tells whether world y grows upwards.
std::vector<Segment> groundHatching(QPointF start, float length, int16_t repeats, float groundDegrees,
                                    bool inMillimetres, float mx, float my, bool yUp);

// A level triangle standing on its tip (page), `height` millimetres high, its level line turned
// by directionDegrees; groundwater marks below it; fill 1 one half, 2 the other, 3 both.
std::vector<Segment> levelTriangle(QPointF tip, float height, float directionDegrees, bool groundwater, int16_t fill);

// Load ordinates: first index 0 and 1 the upward and rightward load of the first area, 2 and 3
// those of the second stacked on it; second index the member's end.
using Loads = std::array<std::array<float, 2>, 4>;

// The load units per millimetre that draw the larger total load at the member's ends 15 mm long;
// 0 when every load is 0.
float loadScale(const Loads& loads);

// Two stacked load areas along a member from b0 to b1 (page), the loads in millimetres: for each
// area `intervals` + 1 arrows onto its base and its outline: a negative count draws the outlines
// only, and 0 intervals draw nothing.
struct LoadAreas {
    SymbolStrokes first;
    SymbolStrokes second;
};
LoadAreas loadAreas(QPointF b0, QPointF b1, const Loads& millimetres, int16_t intervals);

// A section line from p1 to p2 (page) with, for kind 1, a double arrow of the given length across
// its middle, for kinds 2 and 3 one along it 1.25 mm to its left; another kind draws the line only.
SymbolStrokes sectionForce(QPointF p1, QPointF p2, float arrowLength, int16_t kind, bool withArrow);

} // namespace drawing
