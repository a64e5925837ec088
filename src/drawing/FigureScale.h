#pragma once

#include "drawing/LineClipper.h"

#include <cstdint>
#include <optional>

namespace drawing {

// Where a figure lies on the page and how its world maps onto it: the drawing area, the figure
// settings (directions, margins, ranges, scales) and the scroll offsets. Page millimetres run
// right and down; on a logarithmic axis the world values are logarithms.
struct FigureScale {
    float EXDL = 0, EYDO = 0, ELX = 0, ELY = 0;
    int16_t OX = 0, OY = 0;
    float RL = 0, RR = 0, RO = 0, RU = 0;
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    float MX = 0, MY = 0, MYMX = 0;
    float XOFF = 0, YOFF = 0;

    // World to page, x and y apart; nothing when the scale is 0 or the result not finite.
    std::optional<float> pageX(float x) const;
    std::optional<float> pageY(float y) const;
    // Page to world; with power set, 10 raised to the result (the world value of a log axis).
    std::optional<float> worldX(float xp, bool power) const;
    std::optional<float> worldY(float yp, bool power) const;

    // Computes a scale that is 0 from the range and the plot area, then couples the two when a
    // ratio is required. Throws the division error for a plot area without width or height.
    void computeScales();

    ClipRect drawingArea() const;
    ClipRect plotArea() const;
};

} // namespace drawing
