#pragma once

namespace drawing {

// Where a scroll bar of a picture box goes and how far it moves, in the picture box's scale
// units (millimetres on the pages).
struct ScrollBarPlacement {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int minimum = 0;
    int maximum = 10000;
    int largeChange = 0;
    int smallChange = 0;

    bool operator==(const ScrollBarPlacement&) const = default;
};

// A bar's position as a fraction of its range, to three decimals with halves to even. A range
// without length is a division by zero (error 11).
double scrolledFraction(int value, int minimum, int maximum);

// The bar of a figure that does not fit its picture box: along the bottom edge (horizontal) or
// the right edge, 5 units thick, its large change the share of the figure that is visible.
ScrollBarPlacement figureScrollBar(bool horizontal, float scaleWidth, float scaleHeight, double visible, double needed);

// The bar of a table body that does not fit: 5 wide, right of the table, from the body's top
// to the bottom margin.
ScrollBarPlacement tableScrollBar(float tableLeft, float tableWidth, float bodyTop, float scaleHeight,
                                  float bottomMargin);

} // namespace drawing
