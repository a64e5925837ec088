/*
 * Works out numbers for scroll bars without touching a widget: a bar's position as a fraction, and
 * the rectangle and steps for a figure's or a table's bar.
 */
#include "drawing/ScrollBarPlacement.h"

#include "platform/RuntimeError.h"

#include <cmath>

namespace drawing {

namespace {
constexpr float kThickness = 5;
}

double scrolledFraction(int value, int minimum, int maximum)
{
    if (maximum == minimum)
        throw platform::RuntimeError(platform::err::DivisionByZero);
    return std::nearbyint(double(value) / (maximum - minimum) * 1000) / 1000;
}

ScrollBarPlacement figureScrollBar(bool horizontal, float scaleWidth, float scaleHeight, double visible, double needed)
{
    ScrollBarPlacement bar;
    // Each bar stops one thickness short of the far edge, so the two do not overlap in the bottom
    // right corner.
    bar.left = horizontal ? 0 : scaleWidth - kThickness;
    bar.top = horizontal ? scaleHeight - kThickness : 0;
    bar.width = horizontal ? scaleWidth - kThickness : kThickness;
    bar.height = horizontal ? kThickness : scaleHeight - kThickness;
    // With 100 visible of 400 needed, 1 - 300 / 400 gives 0.25, so a page step of 2500 and a
    // single step of 50.
    bar.largeChange = int(std::nearbyint((1 - (needed - visible) / needed) * 10000));
    bar.smallChange = int(std::nearbyint(bar.largeChange / 50.0));
    return bar;
}

ScrollBarPlacement tableScrollBar(float tableLeft, float tableWidth, float bodyTop, float scaleHeight,
                                  float bottomMargin)
{
    ScrollBarPlacement bar;
    bar.left = tableLeft + tableWidth + 1.5f;
    bar.top = bodyTop;
    bar.width = kThickness;
    bar.height = scaleHeight - bodyTop - bottomMargin;
    bar.largeChange = 2000;
    bar.smallChange = 300;
    return bar;
}

} // namespace drawing
